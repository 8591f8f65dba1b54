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
#else
#error "PowerPC entry: unsupported ABI"
#endif

	.section .note.GNU-stack, "", @progbits
