"""A small SVG writer that keeps to what Qt draws: paths, gradients and text, with no filters, masks or clips."""

import math
import random

PAPER, CARD, INK, MIST = "#EFE6D0", "#FAF4E4", "#23282D", "#7F979B"
CINNABAR, JADE, GOLD, INDIGO = "#B23A2E", "#4E8570", "#B98F3C", "#35557A"


def mix(colour, other, share):
    channels = (lerp(int(colour[i:i + 2], 16), int(other[i:i + 2], 16), share) for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def dark(colour, share=0.25):
    return mix(colour, "#1E2430", share)


def light(colour, share=0.25):
    return mix(colour, "#FFF9E8", share)


def lerp(a, b, t):
    return a + (b - a) * t


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def trace(points):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points)


def curve(*controls, steps=12):
    """Points along a Bezier curve of any degree."""
    def at(t, points):
        while len(points) > 1:
            points = [(lerp(a[0], b[0], t), lerp(a[1], b[1], t)) for a, b in zip(points, points[1:])]
        return points[0]
    return [at(i / steps, controls) for i in range(steps + 1)]


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


class Picture:
    def __init__(self, width, height, seed=1):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.gradients, self.shapes = {}, []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def _gradient(self, tag, geometry, stops):
        body = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                       for at, colour, alpha in stops)
        return f"url(#g{self.gradients.setdefault((tag, geometry, body), len(self.gradients))})"

    def fade(self, *stops, across=False):
        """A paint from top to bottom, or left to right; each stop is (offset, colour, opacity)."""
        return self._gradient("linearGradient", f'x1="0" y1="0" x2="{int(across)}" y2="{int(not across)}"', stops)

    def radial(self, *stops):
        return self._gradient("radialGradient", 'cx=".5" cy=".5" r=".5"', stops)

    def _add(self, element, fill, stroke, width, alpha):
        style = f' fill="{fill or "none"}"'
        if stroke:
            style += f' stroke="{stroke}" stroke-width="{number(width)}"'
        if alpha < 1:
            style += f' {"fill" if fill else "stroke"}-opacity="{alpha:.2f}"'
        self.shapes.append(f"<{element}{style}/>")

    def path(self, data, fill=None, stroke=None, width=1.4, alpha=1):
        self._add(f'path d="{data}"', fill, stroke, width, alpha)

    def stencil(self, data, fill):
        """A path whose inner outlines are holes."""
        self._add(f'path d="{data}" fill-rule="evenodd"', fill, None, 0, 1)

    def polygon(self, points, fill, stroke=None, width=1.4, alpha=1):
        self.path(trace(points) + "Z", fill, stroke, width, alpha)

    def line(self, points, colour=INK, width=1.4, alpha=1):
        self.path(trace(points), None, colour, width, alpha)

    def rect(self, x, y, w, h, fill, stroke=None, width=1.4, alpha=1, radius=0):
        self._add(f'rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{radius}"',
                  fill, stroke, width, alpha)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=1.4, alpha=1):
        self._add(f'ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"',
                  fill, stroke, width, alpha)

    def glow(self, x, y, rx, ry, colour, alpha=1):
        self.ellipse(x, y, rx, ry, self.radial((0, colour, alpha), (0.45, colour, alpha * 0.6), (1, colour, 0)))

    def text(self, x, y, size, words, colour=INK):
        """Centred on (x, y)."""
        self.shapes.append(f'<text x="{number(x)}" y="{number(y + size * 0.36)}" font-family="LXGW WenKai" '
                           f'font-size="{size}" font-weight="bold" text-anchor="middle" fill="{colour}">{words}</text>')

    def brush(self, points, width, colour=INK, alpha=1, tail=None):
        """A stroke that swells in the middle, or with `tail` narrows from `width` to that."""
        left, right, last = [], [], len(points) - 1
        for i, (x, y) in enumerate(points):
            (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, last)]
            length = math.hypot(bx - ax, by - ay) or 1
            t = i / last
            half = (width * math.sin(math.pi * t ** 0.8) if tail is None else lerp(width, tail, t)) / 2
            nx, ny = (ay - by) / length * half, (bx - ax) / length * half
            left.append((x + nx, y + ny))
            right.append((x - nx, y - ny))
        self.polygon(left + right[::-1], colour, alpha=alpha)

    def placed(self, x, y, scale, draw, *arguments, mirror=False, **options):
        """Calls draw(self, ...) with its origin at (x, y)."""
        self.shapes.append(f'<g transform="translate({number(x)} {number(y)}) '
                           f'scale({-scale if mirror else scale:.2f} {scale:.2f})">')
        draw(self, *arguments, **options)
        self.shapes.append("</g>")

    def save(self, file):
        gradients = "\n".join(f'<{tag} id="g{index}" {geometry}>{body}</{tag}>'
                              for (tag, geometry, body), index in self.gradients.items())
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                        f'viewBox="0 0 {self.width} {self.height}">\n<defs>{gradients}</defs>\n'
                        '<g fill-rule="nonzero" stroke-linejoin="round" stroke-linecap="round">\n'
                        + "\n".join(self.shapes) + "\n</g>\n</svg>\n", encoding="utf-8")
