#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_game (fuzz/corpus_game/): one input per
part of the game, in the layout fuzz_game.cpp describes."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus_game")
LAYERS = 27


def at(x, y):
    """The step bytes a, b that fuzz_game turns into a point near (x, y)."""
    a = min(255, max(0, (x * 255 + 1022) // 1023))
    b = min(255, max(0, (y * 255 + 766) // 767))
    return a, b


def click(x, y):
    return bytes([0, *at(x, y)])


def right(x, y):
    return bytes([4, *at(x, y)])


def press(x, y):
    return bytes([5, *at(x, y)])


def release():
    return bytes([6, 0, 0])


def key(i):  # index into Return, Escape, Space, Left, Up, Right, Down, X, Z
    return bytes([10, i, 0])


def idle(n):
    return bytes([11, 0, max(0, n - 1)])


def edge(e, n):
    return bytes([13, e, n])


def left_held_right_click(x, y):
    return bytes([15, *at(x, y)])


def right_held_left_click(x, y):
    return bytes([14, *at(x, y)])


def hexrec(**layers):
    v = [0] * LAYERS
    names = {"chit": 2, "ground": 3, "str": 15, "mark": 17, "target": 19, "trench": 20,
             "moves": 21, "shots": 22, "tile": 25}
    for k, val in layers.items():
        v[names[k]] = val
    return struct.pack("<%di" % LAYERS, *v)


# Friendly and enemy hexes by turns down every column.
BATTLE = hexrec(chit=10, str=5, tile=3, ground=1) + hexrec(chit=80, str=5, tile=7, trench=1)
# Every number a saved file may hold at its ends.
EXTREME = (hexrec(chit=12, str=-2**31, moves=2**31 - 1, shots=2**31 - 1, target=2**31 - 1)
           + hexrec(chit=85, str=2**31 - 1, moves=-2**31, mark=-1, trench=7, tile=2**31 - 1))


def options(turn=3, eye=1):
    v = [0] * 51
    v[1:8] = [1, 1, 1, 1, 1, eye, turn]
    return struct.pack("<51i", *v)


def seed(name, steps, mapbytes=None, opt=None, flags=0, rnd=1):
    f = flags
    if mapbytes is not None:
        f |= 1 | 4
    if opt is not None:
        f |= 2
    opt = opt or b""
    data = bytes([f, 0, len(steps) // 3, len(opt)]) + struct.pack(">I", rnd) + steps + opt + (mapbytes or b"")
    with open(os.path.join(OUT, name), "wb") as fh:
        fh.write(data)


PANEL = [(44, 719), (12, 730), (1012, 730), (90, 719), (140, 719), (190, 719), (33, 750), (55, 750),
         (230, 720), (90, 750), (140, 750), (295, 730), (180, 750), (200, 750), (222, 750), (243, 750),
         (210, 750), (480, 740), (443, 762), (475, 762), (583, 715), (630, 717), (787, 717), (764, 757),
         (764, 737), (740, 717), (677, 736), (370, 737), (980, 720), (980, 750)]


def main():
    os.makedirs(OUT, exist_ok=True)
    tour = b"".join(click(x, y) + idle(2) for x, y in PANEL)
    seed("panel_tour", tour + b"".join(key(i) for i in range(9)))
    board = b"".join(click(54 + 120 * i, 59 + 62 * j) for i in range(0, 8, 3) for j in range(0, 11, 4))
    seed("battle_dial", click(420, 720) + idle(16) * 12 + click(370, 737) + idle(3), BATTLE, options())
    seed("move_for_me", click(650, 716) + idle(16) * 8 + click(370, 737) + click(420, 720) + idle(16) * 6,
         BATTLE, options())
    seed("targeting", click(54, 59) + click(114, 90) + click(54, 121) + click(174, 59) + board, BATTLE,
         options(), rnd=7)
    seed("extremes", right(54, 59) + click(174, 121) + click(90, 750) + click(114, 90) + click(420, 720)
         + idle(16) * 10 + click(370, 737) + click(1012, 730) + idle(2), EXTREME, options(turn=2**31 - 2))
    seed("extremes_no_options", click(370, 737) + idle(2) + right(114, 90) + click(650, 716) + idle(16) * 6,
         EXTREME)
    seed("minimap", press(740, 717) + idle(4) + release() + key(0) + click(740, 717) + key(3) + key(4)
         + key(5) + key(6) + edge(0, 7) + edge(1, 7) + edge(2, 7) + edge(3, 7) + key(0), BATTLE, options())
    seed("palettes", click(44, 719) + click(100, 100) + click(234, 183) + click(90, 719) + click(150, 150)
         + click(294, 245) + right(354, 245) + click(12, 730) + click(200, 200) + click(414, 307)
         + key(2) + click(140, 719) + click(474, 369), BATTLE, options())
    seed("save_load", click(114, 90) + click(980, 720) + idle(3) + right(54, 59) + click(980, 750)
         + click(33, 750) + click(55, 750) + key(8) + key(7) + click(677, 736), BATTLE, options())
    seed("standard_edition", click(420, 720) + idle(16) * 4 + click(650, 716) + idle(8) + board, BATTLE,
         options(), flags=16)
    seed("holds", left_held_right_click(54, 59) + right_held_left_click(114, 90)
         + left_held_right_click(420, 720) + idle(16) * 6 + bytes([12, *at(54, 59)]) + idle(2), BATTLE,
         options(), rnd=3)
    seed("painted_last_frame", click(1012, 730) + board + right(54, 59), EXTREME, options(), flags=0xE0)


if __name__ == "__main__":
    main()
