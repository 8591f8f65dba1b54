/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.syntax	unified
	.arm
	.text
	.globl	_start
	.type	_start, %function
_start:
	mov	fp, #0			/* mark the outermost frame */
	mov	lr, #0			/* and give it no return address */
	mov	r0, sp			/* the block: argc, argv, 0, envp, 0 */
	bic	r1, r0, #15
	mov	sp, r1			/* 16-aligned, above the ABI's 8 */
	bl	__console_start
	udf	#0			/* fault if it ever returns */
	.size	_start, . - _start

/* What the division helpers, libgcc's or divide.S, call on a zero
   divisor. libgcc's own would raise SIGFPE through the C library; here it
   faults where it stands. */
	.section .text.__aeabi_idiv0, "ax", %progbits
	.globl	__aeabi_idiv0
	.globl	__aeabi_ldiv0
	.type	__aeabi_idiv0, %function
	.type	__aeabi_ldiv0, %function
__aeabi_idiv0:
__aeabi_ldiv0:
	udf	#0
	.size	__aeabi_idiv0, . - __aeabi_idiv0
	.size	__aeabi_ldiv0, . - __aeabi_ldiv0

	.section .note.GNU-stack, "", %progbits
