/* SPDX-License-Identifier: MIT */
/* Process entry for a program without a C library: main never returns.
   MIPS linkers take __start, not _start, as the entry. */
	.text
	.set	noreorder
	.globl	__start
	.type	__start, @function
	.ent	__start
__start:
	move	$fp, $0			/* mark the outermost frame */
	move	$ra, $0			/* and give it no return address */
	daddiu	$t0, $0, -16
	and	$sp, $sp, $t0		/* the ABI wants sp 16-aligned */
	lui	$t9, %hi(main)		/* programs are linked below 2 GiB */
	daddiu	$t9, $t9, %lo(main)	/* PIC code finds its $gp from $t9 */
	jalr	$t9			/* ends the process through quit */
	nop				/* the delay slot */
	break				/* fault if it ever returns */
	.end	__start
	.size	__start, . - __start

	.section .note.GNU-stack, "", @progbits
