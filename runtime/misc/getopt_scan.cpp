// SPDX-License-Identifier: MIT
// glibc's getopt: options permuted before the operands unless the option
// string starts with '+' (or POSIXLY_CORRECT is set: stop at the first
// operand) or '-' (each operand returned as the option 1); "--" ends the
// options; a ':' first (after those) silences the messages and returns ':'
// for a missing argument. Each message is glibc's, written to descriptor 2
// with one write, its parts in as many where glibc makes several.
#include "getopt.hpp"
#include "sys.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
char *__console_getenv(const char *name);
size_t strlen(const char *);
int strcmp(const char *, const char *);
char *strchr(const char *, int);
}

char *optarg;
int optind = 1, opterr = 1, optopt = '?';

namespace {

enum order { permute, require_order, return_in_order };

struct state {
	bool initialized;
	char *next;	// the rest of the option characters being scanned
	int optopt;	// glibc's own, copied out each call: 0 at first
	order ordering;
	int first_nonopt, last_nonopt;	// the operands skipped, permuted later
} d;


// The parts, one after another, in one write to descriptor 2.
void say(const char *const *parts, int n)
{
	size_t len = 0;
	for (int i = 0; i < n; ++i)
		len += strlen(parts[i]);
	char *buf = static_cast<char *>(__builtin_alloca(len + 1));
	char *p = buf;
	for (int i = 0; i < n; ++i)
		for (const char *s = parts[i]; *s;)
			*p++ = *s++;
	console::sys::call3(console::sys::nr_write, 2, reinterpret_cast<long>(buf), static_cast<long>(len));
}

void say_char(char **argv, const char *what, char c)
{
	const char ch[2] = {c, 0};
	const char *parts[] = {argv[0], what, ch, "'\n"};
	say(parts, 4);
}

void say_long(char **argv, const char *what, const char *prefix, const char *name, const char *end)
{
	const char *parts[] = {argv[0], what, prefix, name, end};
	say(parts, 5);
}

void reverse(char **a, int from, int to)
{
	for (--to; from < to; ++from, --to) {
		char *t = a[from];
		a[from] = a[to];
		a[to] = t;
	}
}

// The options between last_nonopt and optind before the operands skipped.
void exchange(char **argv)
{
	reverse(argv, d.first_nonopt, d.last_nonopt);
	reverse(argv, d.last_nonopt, optind);
	reverse(argv, d.first_nonopt, optind);
	d.first_nonopt += optind - d.last_nonopt;
	d.last_nonopt = optind;
}

int long_option(int argc, char **argv, const char *optstring, const option *longopts, int *longind, bool long_only,
		bool print, const char *prefix)
{
	char *end = d.next;
	while (*end && *end != '=')
		++end;
	size_t len = static_cast<size_t>(end - d.next);
	auto prefix_of = [&](const char *name) {
		for (size_t i = 0; i < len; ++i)
			if (name[i] != d.next[i])
				return false;
		return true;
	};
	const option *found = nullptr;
	int index = 0, n = 0;
	for (const option *p = longopts; p->name; ++p, ++n)
		if (!found && prefix_of(p->name) && strlen(p->name) == len) {
			found = p;
			index = n;
		}
	if (!found) {
		// Abbreviations: ambiguous where two differ in what they do (in
		// anything, for getopt_long_only).
		bool ambiguous = false;
		int first = -1;
		for (int i = 0; i < n; ++i) {
			const option *p = longopts + i;
			if (!prefix_of(p->name))
				continue;
			if (!found) {
				found = p;
				first = i;
			} else if (long_only || found->has_arg != p->has_arg || found->flag != p->flag || found->val != p->val) {
				ambiguous = true;
			}
		}
		if (ambiguous) {
			if (print) {
				say_long(argv, ": option '", prefix, d.next, "' is ambiguous; possibilities:");
				const option *f = longopts + first;
				for (int i = 0; i < n; ++i) {
					const option *p = longopts + i;
					if (!prefix_of(p->name))
						continue;
					// Those that differ from the first, and the first.
					if (i == first || long_only || f->has_arg != p->has_arg || f->flag != p->flag ||
					    f->val != p->val) {
						const char *parts[] = {" '", prefix, p->name, "'"};
						say(parts, 4);
					}
				}
				const char *nl[] = {"\n"};
				say(nl, 1);
			}
			d.next += strlen(d.next);
			++optind;
			optopt = 0;
			return '?';
		}
		index = first;
	}
	if (!found) {
		if (!long_only || argv[optind][1] == '-' || !strchr(optstring, *d.next)) {
			if (print)
				say_long(argv, ": unrecognized option '", prefix, d.next, "'\n");
			d.next = nullptr;
			++optind;
			optopt = 0;
			return '?';
		}
		return -1;	// a short option after all
	}
	++optind;
	d.next = nullptr;
	if (*end) {
		if (found->has_arg) {
			optarg = end + 1;
		} else {
			if (print)
				say_long(argv, ": option '", prefix, found->name, "' doesn't allow an argument\n");
			optopt = found->val;
			return '?';
		}
	} else if (found->has_arg == 1) {
		if (optind < argc) {
			optarg = argv[optind++];
		} else {
			if (print)
				say_long(argv, ": option '", prefix, found->name, "' requires an argument\n");
			optopt = found->val;
			return optstring[0] == ':' ? ':' : '?';
		}
	}
	if (longind)
		*longind = index;
	if (found->flag) {
		*found->flag = found->val;
		return 0;
	}
	return found->val;
}

int scan(int argc, char **argv, const char *optstring, const option *longopts, int *longind, bool long_only,
	 bool posix)
{
	bool print = opterr != 0;
	if (argc < 1)
		return -1;
	optarg = nullptr;
	if (optind == 0 || !d.initialized) {
		if (optind == 0)
			optind = 1;
		d.first_nonopt = d.last_nonopt = optind;
		d.next = nullptr;
		if (optstring[0] == '-') {
			d.ordering = return_in_order;
			++optstring;
		} else if (optstring[0] == '+') {
			d.ordering = require_order;
			++optstring;
		} else if (posix || __console_getenv("POSIXLY_CORRECT")) {
			d.ordering = require_order;
		} else {
			d.ordering = permute;
		}
		d.initialized = true;
	} else if (optstring[0] == '-' || optstring[0] == '+') {
		++optstring;
	}
	if (optstring[0] == ':')
		print = false;
	auto operand = [&] { return argv[optind][0] != '-' || argv[optind][1] == 0; };
	if (!d.next || !*d.next) {
		if (d.last_nonopt > optind)
			d.last_nonopt = optind;
		if (d.first_nonopt > optind)
			d.first_nonopt = optind;
		if (d.ordering == permute) {
			if (d.first_nonopt != d.last_nonopt && d.last_nonopt != optind)
				exchange(argv);
			else if (d.last_nonopt != optind)
				d.first_nonopt = optind;
			while (optind < argc && operand())
				++optind;
			d.last_nonopt = optind;
		}
		if (optind != argc && !strcmp(argv[optind], "--")) {
			++optind;
			if (d.first_nonopt != d.last_nonopt && d.last_nonopt != optind)
				exchange(argv);
			else if (d.first_nonopt == d.last_nonopt)
				d.first_nonopt = optind;
			d.last_nonopt = argc;
			optind = argc;
		}
		if (optind == argc) {
			if (d.first_nonopt != d.last_nonopt)
				optind = d.first_nonopt;
			return -1;
		}
		if (operand()) {
			if (d.ordering == require_order)
				return -1;
			optarg = argv[optind++];
			return 1;
		}
		if (longopts) {
			if (argv[optind][1] == '-') {
				d.next = argv[optind] + 2;
				return long_option(argc, argv, optstring, longopts, longind, long_only, print, "--");
			}
			// "-f" of a short option f is that option, not an
			// abbreviation, with getopt_long_only.
			if (long_only && (argv[optind][2] || !strchr(optstring, argv[optind][1]))) {
				d.next = argv[optind] + 1;
				int code = long_option(argc, argv, optstring, longopts, longind, long_only, print, "-");
				if (code != -1)
					return code;
			}
		}
		d.next = argv[optind] + 1;
	}
	char c = *d.next++;
	const char *entry = strchr(optstring, c);
	if (!*d.next)
		++optind;
	if (!entry || c == ':' || c == ';') {
		if (print)
			say_char(argv, ": invalid option -- '", c);
		optopt = c;
		return '?';
	}
	// -W foo as --foo, where the option string has "W;".
	if (entry[0] == 'W' && entry[1] == ';' && longopts) {
		if (*d.next) {
			optarg = d.next;
		} else if (optind == argc) {
			if (print)
				say_char(argv, ": option requires an argument -- '", c);
			optopt = c;
			return optstring[0] == ':' ? ':' : '?';
		} else {
			optarg = argv[optind];
		}
		d.next = optarg;
		optarg = nullptr;
		return long_option(argc, argv, optstring, longopts, longind, false, print, "-W ");
	}
	if (entry[1] == ':') {
		if (entry[2] == ':') {
			if (*d.next) {
				optarg = d.next;
				++optind;
			} else {
				optarg = nullptr;
			}
			d.next = nullptr;
		} else {
			if (*d.next) {
				optarg = d.next;
				++optind;
			} else if (optind == argc) {
				if (print)
					say_char(argv, ": option requires an argument -- '", c);
				optopt = c;
				c = optstring[0] == ':' ? ':' : '?';
			} else {
				optarg = argv[optind++];
			}
			d.next = nullptr;
		}
	}
	return c;
}

} // namespace

int __console_getopt(int argc, char **argv, const char *optstring, const option *longopts, int *longind,
		     bool long_only, bool posix)
{
	optopt = d.optopt;
	int r = scan(argc, argv, optstring, longopts, longind, long_only, posix);
	d.optopt = optopt;
	return r;
}
