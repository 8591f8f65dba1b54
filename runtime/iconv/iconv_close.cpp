// SPDX-License-Identifier: MIT
// Ends a conversion: descriptors are not allocated, so there is nothing to free.
extern "C" int iconv_close(void *)
{
	return 0;
}
