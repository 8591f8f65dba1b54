/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	move	$fp, $zero		/* mark the outermost frame */
	move	$ra, $zero		/* and give it no return address */
	move	$a0, $sp		/* the block: argc, argv, 0, envp, 0 */
	bstrins.d $sp, $zero, 3, 0	/* the ABI wants sp 16-aligned */
	bl	__console_start
	break	0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
