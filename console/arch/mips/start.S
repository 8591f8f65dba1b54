/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. MIPS linkers take __start, not
   _start, as the entry. */
	.text
	.set	noreorder
	.globl	__start
	.type	__start, @function
	.ent	__start
__start:
	move	$fp, $0			/* mark the outermost frame */
	move	$ra, $0			/* and give it no return address */
	move	$a0, $sp		/* the block: argc, argv, 0, envp, 0 */
#if _MIPS_SIM == _ABIO32
	li	$t0, -8
	and	$sp, $sp, $t0		/* the ABI wants sp 8-aligned */
	addiu	$sp, $sp, -16		/* and room for the callee's a0-a3 */
	lui	$gp, %hi(_gp)
	addiu	$gp, $gp, %lo(_gp)	/* for code built without abicalls */
	lui	$t9, %hi(__console_start)
	addiu	$t9, $t9, %lo(__console_start)	/* PIC code finds its $gp from $t9 */
#else
	li	$t0, -16
	and	$sp, $sp, $t0		/* the ABI wants sp 16-aligned */
	lui	$t9, %hi(__console_start)	/* programs are linked below 2 GiB */
	addiu	$t9, $t9, %lo(__console_start)	/* PIC code finds its $gp from $t9 */
#endif
	jalr	$t9
	nop				/* the delay slot */
	break				/* fault if it ever returns */
	.end	__start
	.size	__start, . - __start

	.section .note.GNU-stack, "", @progbits
