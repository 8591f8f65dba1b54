// SPDX-License-Identifier: MIT
// There is no other thread of the program's to give the processor to.
extern "C" int sched_yield()
{
	return 0;
}
