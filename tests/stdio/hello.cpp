// SPDX-License-Identifier: MIT
// The smallest use of the streams, held to its size: puts and exit's flush.
extern "C" int puts(const char *);

int main()
{
	puts("hello");
}
