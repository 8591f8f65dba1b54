/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
#if defined(__powerpc64__) && _CALL_ELF == 2
	.abiversion 2
	.globl	_start
	.type	_start, @function
_start:
	bl	1f
1:	mflr	12			/* where we are, to find the TOC from */
	addis	2, 12, .TOC.-1b@ha
	addi	2, 2, .TOC.-1b@l	/* r2: the TOC, which local entries assume */
	mr	3, 1			/* the block: argc, argv, 0, envp, 0 */
	clrrdi	1, 1, 4			/* the ABI wants r1 16-aligned */
	li	0, 0
	stdu	0, -32(1)		/* a minimal frame whose back chain is null */
	bl	__console_start
	trap				/* fault if it ever returns */
	.size	_start, . - _start
#elif defined(__powerpc64__)
	.abiversion 1
	.section .opd, "aw"
	.p2align 3
	.globl	_start
	.type	_start, @function
_start:					/* the entry is a descriptor: the kernel */
	.quad	.L_start, .TOC.@tocbase, 0	/* loads r2 from its TOC word */
	.text
.L_start:
	mr	3, 1			/* the block: argc, argv, 0, envp, 0 */
	clrrdi	1, 1, 4			/* the ABI wants r1 16-aligned */
	li	0, 0
	stdu	0, -112(1)		/* null back chain; header and parameter save area */
	bl	__console_start
	trap				/* fault if it ever returns */
	.size	_start, . - .L_start
#else
	.globl	_start
	.type	_start, @function
_start:
	mr	3, 1			/* the block: argc, argv, 0, envp, 0 */
	clrrwi	1, 1, 4			/* the ABI wants r1 16-aligned */
	li	0, 0
	stwu	0, -16(1)		/* back chain null, a word for the callee's lr */
	bl	__console_start
	trap				/* fault if it ever returns */
	.size	_start, . - _start
#endif

	.section .note.GNU-stack, "", @progbits
