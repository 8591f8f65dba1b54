/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
	.text
	.abiversion 2
	.globl	_start
	.type	_start, @function
_start:
	bl	1f
1:	mflr	12			/* where we are, to find the TOC from */
	addis	2, 12, .TOC.-1b@ha
	addi	2, 2, .TOC.-1b@l	/* r2: the TOC, which main's local entry assumes */
	clrrdi	1, 1, 4			/* the ABI wants r1 16-aligned */
	li	0, 0
	stdu	0, -32(1)		/* a minimal frame whose back chain is null */
	bl	main			/* ends the process through quit */
	trap				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
