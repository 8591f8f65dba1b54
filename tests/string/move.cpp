// SPDX-License-Identifier: MIT
// The runtime's memcpy, memmove and memset against a byte at a time, at
// every alignment of each end and every length to a few words, memmove
// overlapping either way. The exit status counts the failures.
using size_t = decltype(sizeof 0);
extern "C" {
void *memcpy(void *, const void *, size_t) noexcept;
void *memmove(void *, const void *, size_t) noexcept;
void *memset(void *, int, size_t) noexcept;
}

namespace {

constexpr int span = 112;
unsigned char buf[span], want[span];

void fill()
{
	for (int i = 0; i < span; i++)
		buf[i] = want[i] = static_cast<unsigned char>(i * 7 + 1);
}

int differs()
{
	for (int i = 0; i < span; i++)
		if (buf[i] != want[i])
			return 1;
	return 0;
}

// Through a pointer, so that the compiler calls the runtime's.
void *(*volatile copy)(void *, const void *, size_t) = memcpy;
void *(*volatile move)(void *, const void *, size_t) = memmove;
void *(*volatile set)(void *, int, size_t) = memset;

} // namespace

int main()
{
	int failed = 0;
	for (int d = 0; d < 16; d++)
		for (int s = 0; s < 16; s++)
			for (size_t n = 0; n <= 40; n++) {
				fill();
				for (size_t i = 0; i < n; i++)	// apart: d in the first 56 bytes, s past them
					want[d + i] = want[56 + s + i];
				failed += copy(buf + d, buf + 56 + s, n) != buf + d || differs();
				fill();
				unsigned char tmp[span];
				for (size_t i = 0; i < n; i++)
					tmp[i] = want[s + i];
				for (size_t i = 0; i < n; i++)
					want[d + i] = tmp[i];
				failed += move(buf + d, buf + s, n) != buf + d || differs();
			}
	for (int d = 0; d < 16; d++)
		for (size_t n = 0; n <= 40; n++) {
			fill();
			for (size_t i = 0; i < n; i++)
				want[d + i] = 0xa5;
			failed += set(buf + d, 0x1a5, n) != buf + d || differs();
		}
	return failed;
}
