/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	nill	%r15, 0xfff8		/* the ABI wants r15 8-aligned */
	aghi	%r15, -160		/* the callee's register save area */
	xc	0(8, %r15), 0(%r15)	/* a null back chain: the outermost frame */
	brasl	%r14, main		/* ends the process through quit */
	.word	0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
