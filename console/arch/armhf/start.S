/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns. */
	.syntax	unified
	.arm
	.text
	.globl	_start
	.type	_start, %function
_start:
	mov	fp, #0			/* mark the outermost frame */
	mov	lr, #0			/* and give it no return address */
	bic	r0, sp, #15
	mov	sp, r0			/* 16-aligned, above the ABI's 8 */
	bl	main			/* ends the process through quit */
	udf	#0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", %progbits
