// SPDX-License-Identifier: MIT
// The message of an errno value, in glibc's words, or null for a value
// that has none. The numbers are the kernel's for the ABI (<asm/errno.h>),
// which differ between families; where there are no kernel headers, every
// value is unknown.
#if __has_include(<asm/errno.h>)
#include <asm/errno.h>
#define CONSOLE_ERRNO_NAMES
#endif

namespace {

// One row of the source table. Lookup goes by code from the first row on, so the order of the rows
// matters only if two had the same code: the earlier would win.
struct message {
	int code;
	const char *text;
};

// Read at compile time alone, into the packed table below.
constexpr message messages[] = {
	{0, "Success"},
#ifdef CONSOLE_ERRNO_NAMES
	{EPERM, "Operation not permitted"},
	{ENOENT, "No such file or directory"},
	{ESRCH, "No such process"},
	{EINTR, "Interrupted system call"},
	{EIO, "Input/output error"},
	{ENXIO, "No such device or address"},
	{E2BIG, "Argument list too long"},
	{ENOEXEC, "Exec format error"},
	{EBADF, "Bad file descriptor"},
	{ECHILD, "No child processes"},
	{EAGAIN, "Resource temporarily unavailable"},
	{ENOMEM, "Cannot allocate memory"},
	{EACCES, "Permission denied"},
	{EFAULT, "Bad address"},
	{ENOTBLK, "Block device required"},
	{EBUSY, "Device or resource busy"},
	{EEXIST, "File exists"},
	{EXDEV, "Invalid cross-device link"},
	{ENODEV, "No such device"},
	{ENOTDIR, "Not a directory"},
	{EISDIR, "Is a directory"},
	{EINVAL, "Invalid argument"},
	{ENFILE, "Too many open files in system"},
	{EMFILE, "Too many open files"},
	{ENOTTY, "Inappropriate ioctl for device"},
	{ETXTBSY, "Text file busy"},
	{EFBIG, "File too large"},
	{ENOSPC, "No space left on device"},
	{ESPIPE, "Illegal seek"},
	{EROFS, "Read-only file system"},
	{EMLINK, "Too many links"},
	{EPIPE, "Broken pipe"},
	{EDOM, "Numerical argument out of domain"},
	{ERANGE, "Numerical result out of range"},
	{EDEADLK, "Resource deadlock avoided"},
	{ENAMETOOLONG, "File name too long"},
	{ENOLCK, "No locks available"},
	{ENOSYS, "Function not implemented"},
	{ENOTEMPTY, "Directory not empty"},
	{ELOOP, "Too many levels of symbolic links"},
	{ENOMSG, "No message of desired type"},
	{EIDRM, "Identifier removed"},
	{ECHRNG, "Channel number out of range"},
	{EL2NSYNC, "Level 2 not synchronized"},
	{EL3HLT, "Level 3 halted"},
	{EL3RST, "Level 3 reset"},
	{ELNRNG, "Link number out of range"},
	{EUNATCH, "Protocol driver not attached"},
	{ENOCSI, "No CSI structure available"},
	{EL2HLT, "Level 2 halted"},
	{EBADE, "Invalid exchange"},
	{EBADR, "Invalid request descriptor"},
	{EXFULL, "Exchange full"},
	{ENOANO, "No anode"},
	{EBADRQC, "Invalid request code"},
	{EBADSLT, "Invalid slot"},
	{EBFONT, "Bad font file format"},
	{ENOSTR, "Device not a stream"},
	{ENODATA, "No data available"},
	{ETIME, "Timer expired"},
	{ENOSR, "Out of streams resources"},
	{ENONET, "Machine is not on the network"},
	{ENOPKG, "Package not installed"},
	{EREMOTE, "Object is remote"},
	{ENOLINK, "Link has been severed"},
	{EADV, "Advertise error"},
	{ESRMNT, "Srmount error"},
	{ECOMM, "Communication error on send"},
	{EPROTO, "Protocol error"},
	{EMULTIHOP, "Multihop attempted"},
	{EDOTDOT, "RFS specific error"},
	{EBADMSG, "Bad message"},
	{EOVERFLOW, "Value too large for defined data type"},
	{ENOTUNIQ, "Name not unique on network"},
	{EBADFD, "File descriptor in bad state"},
	{EREMCHG, "Remote address changed"},
	{ELIBACC, "Can not access a needed shared library"},
	{ELIBBAD, "Accessing a corrupted shared library"},
	{ELIBSCN, ".lib section in a.out corrupted"},
	{ELIBMAX, "Attempting to link in too many shared libraries"},
	{ELIBEXEC, "Cannot exec a shared library directly"},
	{EILSEQ, "Invalid or incomplete multibyte or wide character"},
	{ERESTART, "Interrupted system call should be restarted"},
	{ESTRPIPE, "Streams pipe error"},
	{EUSERS, "Too many users"},
	{ENOTSOCK, "Socket operation on non-socket"},
	{EDESTADDRREQ, "Destination address required"},
	{EMSGSIZE, "Message too long"},
	{EPROTOTYPE, "Protocol wrong type for socket"},
	{ENOPROTOOPT, "Protocol not available"},
	{EPROTONOSUPPORT, "Protocol not supported"},
	{ESOCKTNOSUPPORT, "Socket type not supported"},
	{EOPNOTSUPP, "Operation not supported"},
	{EPFNOSUPPORT, "Protocol family not supported"},
	{EAFNOSUPPORT, "Address family not supported by protocol"},
	{EADDRINUSE, "Address already in use"},
	{EADDRNOTAVAIL, "Cannot assign requested address"},
	{ENETDOWN, "Network is down"},
	{ENETUNREACH, "Network is unreachable"},
	{ENETRESET, "Network dropped connection on reset"},
	{ECONNABORTED, "Software caused connection abort"},
	{ECONNRESET, "Connection reset by peer"},
	{ENOBUFS, "No buffer space available"},
	{EISCONN, "Transport endpoint is already connected"},
	{ENOTCONN, "Transport endpoint is not connected"},
	{ESHUTDOWN, "Cannot send after transport endpoint shutdown"},
	{ETOOMANYREFS, "Too many references: cannot splice"},
	{ETIMEDOUT, "Connection timed out"},
	{ECONNREFUSED, "Connection refused"},
	{EHOSTDOWN, "Host is down"},
	{EHOSTUNREACH, "No route to host"},
	{EALREADY, "Operation already in progress"},
	{EINPROGRESS, "Operation now in progress"},
	{ESTALE, "Stale file handle"},
	{EUCLEAN, "Structure needs cleaning"},
	{ENOTNAM, "Not a XENIX named type file"},
	{ENAVAIL, "No XENIX semaphores available"},
	{EISNAM, "Is a named type file"},
	{EREMOTEIO, "Remote I/O error"},
	{EDQUOT, "Disk quota exceeded"},
	{ENOMEDIUM, "No medium found"},
	{EMEDIUMTYPE, "Wrong medium type"},
	{ECANCELED, "Operation canceled"},
	{ENOKEY, "Required key not available"},
	{EKEYEXPIRED, "Key has expired"},
	{EKEYREVOKED, "Key has been revoked"},
	{EKEYREJECTED, "Key was rejected by service"},
	{EOWNERDEAD, "Owner died"},
	{ENOTRECOVERABLE, "State not recoverable"},
	{ERFKILL, "Operation not possible due to RF-kill"},
	{EHWPOISON, "Memory page has hardware error"},
#endif
};

// Without kernel headers this is 1, the "Success" row alone, and 0 is then the only value with a
// message.
constexpr unsigned count = sizeof messages / sizeof *messages;

// The size of all the texts with their nulls. The break leaves the inner loop before its ++n, so n
// counts characters without the nulls, and count adds one null for each text: "Success" alone
// gives 7 + 1 = 8.
constexpr unsigned bytes()
{
	unsigned n = 0;
	for (const message &m : messages)
		for (const char *p = m.text;; ++p, ++n)
			if (!*p)
				break;
	return n + count;
}

// The codes, each text's offset and the texts end to end: a sixth of the
// bytes of a pointer a message on 64-bit ABIs, and printf's %m links it.
struct packed {
	// Parallel arrays: entry i of both belongs to messages[i]. A new code must fit 16 bits as the
	// offsets must; the static_assert below checks the offsets alone.
	unsigned short code[count], at[count];
	// Filled exactly by pack(). Were bytes() too small, the write past the end would stop the
	// build, as table is made in a constant expression.
	char text[bytes()];
};

// Appends each text, null included, at the running offset o. With kernel headers "Success" goes to
// 0 and takes 8 bytes, "Operation not permitted" goes to 8 and takes 24, and the third text starts
// at 32.
constexpr packed pack()
{
	// The braces zero every member; before C++20 a constexpr function may not hold an
	// uninitialised variable.
	packed t{};
	unsigned o = 0;
	for (unsigned i = 0; i < count; ++i) {
		t.code[i] = static_cast<unsigned short>(messages[i].code);
		// Taken before the copy below moves o on, so it is where this text starts.
		t.at[i] = static_cast<unsigned short>(o);
		const char *p = messages[i].text;
		// The value tested is the character just stored, so the null is copied too and o ends one
		// past it, at the next text's start.
		while ((t.text[o++] = *p++))
			;
	}
	return t;
}

// Made by the compiler, so there is nothing to run at start-up, and holding offsets where pointers
// would be, it needs no relocations in position-independent code.
constexpr packed table = pack();
// The greatest offset is below bytes(), so this bound keeps each cast of o to unsigned short
// exact.
static_assert(bytes() < 65536);

} // namespace

// The pointer returned is into the constant table: good for the program's whole life, and never to
// be written through or freed, though strerror and __strerror_r pass it on as a plain char *. Null
// tells those two to write "Unknown error N" themselves.
extern "C" const char *__console_errmsg(int e)
{
	// A scan of the codes in table order. Each code is widened to int for the comparison, so a
	// negative e matches none: -1 is not taken for 65535.
	for (unsigned i = 0; i < count; ++i)
		if (table.code[i] == e)
			return table.text + table.at[i];
	return nullptr;
}
