/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	lgr	%r2, %r15		/* the block: argc, argv, 0, envp, 0 */
	nill	%r15, 0xfff8		/* the ABI wants r15 8-aligned */
	aghi	%r15, -160		/* the callee's register save area */
	xc	0(8, %r15), 0(%r15)	/* a null back chain: the outermost frame */
	brasl	%r14, __console_start
	.word	0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
