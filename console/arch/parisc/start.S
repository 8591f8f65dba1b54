/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. The stack grows up: the block
   lies below the kernel's sp, and the kernel passes argv in r24. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	ldil	L%$global$, %dp
	ldo	R%$global$(%dp), %dp	/* non-PIC code reaches writable data from dp */
	ldo	-4(%r24), %r26		/* the block: argc, just below argv */
	ldo	127(%sp), %sp
	depi	0, 31, 6, %sp		/* sp 64-aligned, with the callee's frame marker
					   and argument save area below it */
	bl	__console_start, %rp
	stw	%r0, -4(%sp)		/* (delay slot) no previous sp: the outermost frame */
	break	0, 0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
