// SPDX-License-Identifier: MIT
// The numeric and monetary conventions, in glibc's struct lconv: the C
// locale's, which C.UTF-8 shares; CHAR_MAX where a number is not set.
namespace {
struct lconv {
	const char *decimal_point, *thousands_sep, *grouping, *int_curr_symbol, *currency_symbol,
		*mon_decimal_point, *mon_thousands_sep, *mon_grouping, *positive_sign, *negative_sign;
	char numbers[14];
};

lconv c = {".", "", "", "", "", "", "", "", "", "",
	   {127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}};
} // namespace

extern "C" lconv *localeconv()
{
	return &c;
}
