"""Buttons, dots, the dialog box and the brush."""

from svglib import (C, OUTLINE, OBJ, NOSTROKE, circle, doc, ellipse, group, line, path, rect, shine, shadow)

# --- round buttons ---------------------------------------------------------

BUTTON_COLOURS = {
    "back": ("orange", "orange_d"),
    "home": ("blue", "blue_d"),
    "sound_on": ("green", "green_d"),
    "sound_off": ("grey_d", "#6f7c89"),
    "more": ("purple", "purple_d"),
    "play": ("green", "green_d"),
}


def icon(kind):
    """A white icon centred on (0, 0), about 100 units across."""
    if kind == "back":
        return path("M-40 0 L-4 -34 L-4 -15 L38 -15 L38 15 L-4 15 L-4 34 Z", "white")
    if kind == "home":
        return path("M-42 -2 L0 -40 L42 -2 L30 -2 L30 36 L-30 36 L-30 -2 Z", "white") + rect(
            -10, 10, 20, 26, "orange", 6)
    if kind in ("sound_on", "sound_off"):
        body = path("M-42 -14 L-22 -14 L2 -36 L2 36 L-22 14 L-42 14 Z", "white")
        if kind == "sound_on":
            waves = "M16 -16 Q26 0 16 16 M30 -30 Q48 0 30 30"
            body += line(waves, 17, OUTLINE) + line(waves, 8, "#ffffff")
        else:
            cross = "M14 -20 L48 20 M48 -20 L14 20"
            body += line(cross, 19, OUTLINE) + line(cross, 10, C["red"])
        return body
    if kind == "more":
        cols = ["yellow", "red", "blue", "green"]
        body = ""
        for i, col in enumerate(cols):
            x = -36 if i % 2 == 0 else 4
            y = -36 if i < 2 else 4
            body += rect(x, y, 32, 32, col, 9)
        return body
    if kind == "play":
        return path("M-18 -40 Q-22 -44 -18 -44 L46 -4 Q50 0 46 4 L-18 44 Q-22 44 -18 40 Z", "white")
    raise ValueError(kind)


def round_button(size, kind):
    """A round, slightly domed button with a white icon; size is the picture's side."""
    top, bottom = BUTTON_COLOURS[kind]
    r = size / 2 - OBJ / 2 - 1
    scale = size / 120.0
    rr = r / scale
    body = circle(0, 0, rr, bottom)
    body += circle(0, -4, rr - 8, top, NOSTROKE)
    body += shine(f"M{-rr * 0.62} {-rr * 0.35} A{rr * 0.75} {rr * 0.75} 0 0 1 {rr * 0.3} {-rr * 0.72} "
                  f"A{rr * 0.9} {rr * 0.9} 0 0 0 {-rr * 0.62} {-rr * 0.35} Z", 0.45)
    body += group(icon(kind), 0, -2, 0.62 if kind != "play" else 0.9, width=OBJ * 0.8 / scale)
    return group(body, size / 2, size / 2, scale)


def top_button(name, kind):
    # The top row stands at x = 71, 195, 319 (124 apart) and 954 (70 from the
    # right edge), y = 696 (72 from the top): 104 px leaves a 20 px gap between
    # neighbours and keeps each button inside the screen on every aspect ratio.
    return (f"UI/common/{name}.png", 104, 104,
            "104 x 104: top-row buttons 124 apart at y 696 (72 from the top edge), 20 px gaps",
            round_button(104, kind))


def home_button(name, kind, size, note):
    return (f"UI/home_page/{name}.png", size, size, note, round_button(size, kind))


HOME_SMALL = ("150 x 150: home buttons at P(238, 119), P(784, 119) and after a swipe P(124, 621), "
              "P(900, 621), P(238, 649); 124 from the side and 119 from the bottom leave room for "
              "a 150 px button with margin")


# --- page dots ---------------------------------------------------------------

def dot(active):
    # 36 x 36: four dots spaced (width + 20) = 56 apart at P(511.5, 70); the row is
    # 204 wide, small beside a page, big enough for a child to see which page is on.
    if active:
        body = circle(18, 18, 14.5, "yellow") + shine("M9 13 A10 10 0 0 1 20 7 A12 12 0 0 0 9 13 Z", 0.8)
    else:
        body = circle(18, 18, 12, "white", "fill-opacity:0.85")
    return group(body, 0, 0, 1, width=4.5)


# --- dialog ------------------------------------------------------------------

def popup_box():
    # 416 x 268 stretched with its centre rectangle at (50, 50, 50, 50): columns
    # 0-50 are the left edge, 50-100 stretch, 100-416 are drawn unstretched at the
    # right; rows likewise (100-268 unstretched at the bottom). So everything
    # between x 50 and 366 and between y 50 and 218 is the same plain fill; the
    # frame, corners and decoration live within 40 px of the edges.
    # The message is cream (255, 255, 218): the panel is a deep warm violet so it reads.
    body = rect(6, 6, 404, 256, "purple_d", 38)
    body += rect(20, 18, 376, 232, "#8e5fcf", 26, NOSTROKE)
    body += rect(20, 18, 376, 22, "#a57ae0", 11, NOSTROKE)
    # little stars in the four corners
    for x, y in ((22, 20), (394, 20), (22, 248), (394, 248)):
        body += star(x, y, 11, "yellow", 3.5)
    return group(body, 0, 0, 1)


def star(x, y, r, col, width=4.5):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = r if i % 2 == 0 else r * 0.48
        pts.append(f"{x + rad * math.cos(a):.2f} {y + rad * math.sin(a):.2f}")
    return f'<path d="M{" L".join(pts)} Z" style="fill:{C.get(col, col)};stroke-width:{width}"/>'


def pill_button(kind):
    # 170 x 96: the two buttons sit 50 apart at (300, 82.5) in the 600 x 330 box:
    # 2 x 170 + 50 = 390 leaves 105 on each side; 96 tall stays below the message.
    top, bottom = ("green", "green_d") if kind == "yes" else ("red", "red_d")
    body = rect(4, 4, 162, 88, bottom, 40)
    body += rect(12, 8, 146, 72, top, 34, NOSTROKE)
    body += shine("M30 18 Q85 10 140 18 Q140 26 130 26 Q85 20 40 26 Q30 26 30 18 Z", 0.5)
    if kind == "yes":
        body += group(line("M-24 0 L-6 18 L26 -18", 20, OUTLINE) + line("M-24 0 L-6 18 L26 -18", 11, "#ffffff"),
                      85, 44, 1)
    else:
        body += group(line("M-18 -18 L18 18 M18 -18 L-18 18", 20, OUTLINE) +
                      line("M-18 -18 L18 18 M18 -18 L-18 18", 11, "#ffffff"), 85, 44, 1)
    return group(body, 0, 0, 1)


# --- brush -------------------------------------------------------------------

def brush():
    # 96 x 96, named so: the brush erases wherever its alpha is above 0, so it is a
    # fully opaque white disc (radius 46) with nothing outside. The game steps dabs
    # a quarter of the width (24) apart, so strokes come out as smooth bands.
    return circle(48, 48, 46, "white", NOSTROKE)


def pictures():
    out = [
        top_button("btn_back", "back"),
        top_button("btn_home", "home"),
        top_button("btn_sound_on", "sound_on"),
        top_button("btn_sound_off", "sound_off"),
        top_button("btn_android_moregames", "more"),
        home_button("home_btn_play", "play", 240,
                    "240 x 240: the play button at P(511.5, 371), over the house front; it "
                    "swings 10 degrees each way, and being round it never pokes further out"),
        home_button("home_btn_sound_on", "sound_on", 150, HOME_SMALL),
        home_button("home_btn_sound_off", "sound_off", 150, HOME_SMALL),
        home_button("home_btn_android_moregames", "more", 150, HOME_SMALL),
        ("UI/scene_select/page_default.png", 36, 36, "36 x 36: page dots, 56 apart at P(511.5, 70)", dot(False)),
        ("UI/scene_select/page_active.png", 36, 36, "36 x 36: the active dot, drawn over a page dot", dot(True)),
        ("UI/popup_box.png", 416, 268,
         "416 x 268 with a stretchable centre at (50, 50, 50, 50); see the drawing for what may vary",
         popup_box()),
        ("UI/pop_btn_positive.png", 170, 96, "170 x 96: dialog buttons, 50 apart in a 600 x 330 box",
         pill_button("yes")),
        ("UI/pop_btn_negative.png", 170, 96, "170 x 96: dialog buttons, 50 apart in a 600 x 330 box",
         pill_button("no")),
        ("UI/pen/brush_96.png", 96, 96, "96 x 96 opaque disc: the erasing brush", brush()),
    ]
    return out
