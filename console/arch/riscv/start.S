/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	.option	push
	.option	norelax
	lla	gp, __global_pointer$	/* what the linker's relaxed accesses use */
	.option	pop
	li	s0, 0			/* mark the outermost frame */
	li	ra, 0			/* and give it no return address */
	mv	a0, sp			/* the block: argc, argv, 0, envp, 0 */
	andi	sp, sp, -16		/* the ABI wants sp 16-aligned */
	call	__console_start
	unimp				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
