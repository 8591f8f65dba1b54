/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	xor	%ebp, %ebp		/* mark the outermost frame */
	and	$-16, %rsp		/* the ABI wants rsp 16-aligned at the call */
	call	main			/* ends the process through quit */
	hlt				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
