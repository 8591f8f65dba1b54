/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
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
	andi	sp, sp, -16		/* the ABI wants sp 16-aligned */
	call	main			/* ends the process through quit */
	unimp				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
