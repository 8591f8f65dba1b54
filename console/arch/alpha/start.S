/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	br	$29, 1f			/* where we are, to find gp from */
1:	ldgp	$29, 0($29)		/* gp: what the code reaches data by */
	mov	$31, $15		/* mark the outermost frame */
	mov	$30, $16		/* the block: argc, argv, 0, envp, 0 */
	bic	$30, 15, $30		/* the ABI wants sp 16-aligned */
	ldah	$27, __console_start($29)	!gprelhigh
	lda	$27, __console_start($27)	!gprellow
	jsr	$26, ($27), __console_start	/* pv: the callee finds its gp from it */
	call_pal 0x81			/* bugchk: fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
