// SPDX-License-Identifier: MIT
// A std::vector<std::string> and a std::map: the bytes of everyday C++.
#include <map>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
	std::vector<std::string> words(argv, argv + argc);
	std::map<std::string, int> count;
	for (const auto &w : words)
		++count[w];
	return static_cast<int>(count.size()) - argc;
}
