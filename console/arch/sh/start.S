/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. sp, at argc, is already as
   aligned as the ABI asks (4). */
	.text
	.globl	_start
	.type	_start, @function
_start:
	mov	#0, r14			/* mark the outermost frame */
	mov.l	1f, r0			/* too far, maybe, for bsr */
	jsr	@r0
	 mov	r15, r4			/* the block: argc, argv, 0, envp, 0 */
	.word	0xfffd			/* fault if it ever returns: undefined */
	.balign	4
1:	.long	__console_start
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
