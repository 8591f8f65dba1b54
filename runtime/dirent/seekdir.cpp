// SPDX-License-Identifier: MIT
#include "dir.hpp"

// Back to where telldir said d was: from the start, as many entries read
// again, so that no offset of the kernel's need fit a long.
void __seekdir(DIR *d, long at)
{
	__rewinddir(d);
	while (d->read < at && __readdir64(d))
		;
}

CONSOLE_ALIAS(__seekdir, seekdir, void)(DIR *, long);
