/* SPDX-License-Identifier: MIT */
/* General-dynamic TLS access as s390 makes it, where a static link keeps
   the calls: the argument is the tls_index's offset from the caller's GOT
   (%r12); the result, the variable's offset from the thread pointer. The
   program is module 1, its block the one the start-up laid out. */
	.text
	.globl	__tls_get_offset
	.hidden	__tls_get_offset
	.type	__tls_get_offset, @function
__tls_get_offset:
	lg	%r3, 8(%r2, %r12)	/* the index's offset in the block */
	larl	%r1, __console_tls_block
	lg	%r2, 0(%r1)
	agr	%r2, %r3		/* the variable's address */
	ear	%r1, %a0		/* less the thread pointer */
	sllg	%r1, %r1, 32
	ear	%r1, %a1
	sgr	%r2, %r1
	br	%r14
	.size	__tls_get_offset, . - __tls_get_offset

	.section .note.GNU-stack, "", @progbits
