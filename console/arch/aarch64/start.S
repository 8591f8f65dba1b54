/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, %function
_start:
	mov	x29, #0			/* mark the outermost frame */
	mov	x30, #0			/* and give it no return address */
	mov	x0, sp			/* the block: argc, argv, 0, envp, 0 */
	and	sp, x0, #-16		/* the ABI wants sp 16-aligned */
	bl	__console_start
	brk	#0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", %progbits
