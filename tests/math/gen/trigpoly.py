#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# sin's and cos's minimax polynomials on [0, (pi/4)^2] in z = y^2, by
# Remez's exchange in mpmath, printed as the doubles of runtime/math/trig.hpp:
#   sin y = y + y^3 P(z), the error weighted by z (relative to sin y);
#   cos y = 1 - z/2 + z^2 Q(z), weighted by z^2.
import mpmath as mp

mp.mp.dps = 60


def remez(f, w, n, b, rounds=30):
    """Coefficients c[0..n] minimising max |w(z) (sum c_k z^k - f(z))| on [0, b]."""
    lo = b / 4000
    pts = [lo + (b - lo) / 2 * (1 - mp.cos(mp.pi * i / (n + 1))) for i in range(n + 2)]
    grid = [b * mp.mpf(i) / 4000 for i in range(1, 4001)]
    for _ in range(rounds):
        a = mp.matrix(n + 2, n + 2)
        r = mp.matrix(n + 2, 1)
        for i, z in enumerate(pts):
            for k in range(n + 1):
                a[i, k] = z ** k
            a[i, n + 1] = (-1) ** i / w(z)
            r[i] = f(z)
        s = mp.lu_solve(a, r)
        c = [s[k] for k in range(n + 1)]
        err = lambda z: w(z) * (mp.polyval(c[::-1], z) - f(z))
        # One extremum of the error between each sign change, on the grid.
        e = [err(z) for z in grid]
        ext, best = [], 0
        for i in range(len(grid)):
            if i and mp.sign(e[i]) != mp.sign(e[i - 1]):
                ext.append(best)
                best = i
            elif abs(e[i]) > abs(e[best]):
                best = i
        ext.append(best)
        if len(ext) < n + 2:
            break
        ext = sorted(ext, key=lambda i: -abs(e[i]))[: n + 2]
        pts = sorted(grid[i] for i in ext)
    return c, max(abs(x) for x in e)


def sin_tail(z):
    y = mp.sqrt(z)
    return (mp.sin(y) - y) / (y * z)


def cos_tail(z):
    return (mp.cos(mp.sqrt(z)) - 1 + z / 2) / (z * z)


b = (mp.pi / 4) ** 2
for name, f, w, n in (("sin", sin_tail, lambda z: z, 5), ("cos", cos_tail, lambda z: z * z, 5)):
    c, e = remez(f, w, n, b)
    print("// %s: error %s (2^%.1f)" % (name, mp.nstr(e, 3), float(mp.log(e, 2))))
    print(", ".join(float(x).hex() for x in c))
