/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
	.text
	.globl	_start
	.type	_start, %function
_start:
	mov	x29, #0			/* mark the outermost frame */
	mov	x30, #0			/* and give it no return address */
	mov	x9, sp
	and	sp, x9, #-16		/* the ABI wants sp 16-aligned */
	bl	main			/* ends the process through quit */
	brk	#0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", %progbits
