#!/usr/bin/env python3
"""Writes the memory game's layout, Scene/miniGameTamago/json/brindo2_gameplay_1.json.

The layout holds the title, play and result screens with about 500 named widgets, most of them digit
images (one per digit value and place), so it is generated rather than written by hand.
  tools/layouts/brindo2_gameplay_1.py            rewrite the file in resources/
  tools/layouts/brindo2_gameplay_1.py --check    fail when the file in resources/ differs
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "Scene", "miniGameTamago", "json", "brindo2_gameplay_1.json")
WIDTH, HEIGHT = 640, 1136


def image(name, picture, x, y, visible=True, **extra):
    node = {"kind": "ImageView", "name": name, "image": picture, "position": [x, y]}
    if not visible:
        node["visible"] = False
    node.update(extra)
    return node


def button(name, picture, x, y, visible=True):
    node = {"kind": "Button", "name": name, "position": [x, y], "normal": picture % "off",
            "pressed": picture % "on"}
    if not visible:
        node["visible"] = False
    return node


def text(name, x, y, size=28, align="left"):
    return {"kind": "Text", "name": name, "position": [x, y], "text": "", "font": "HiraKakuProN-W6",
            "fontSize": size, "align": align, "color": [80, 48, 24]}


def layout(name, x, y, w, h, children, **extra):
    node = {"kind": "Layout", "name": name, "position": [x, y], "size": [w, h], "children": children}
    node.update(extra)
    return node


def digits(pattern, picture, x, y, visible=False):
    """Ten images of one place, digit value 0-9, all at one point."""
    return [image(pattern % d, picture % d, x, y, visible) for d in range(10)]


def places(patterns, picture, ones_x, y, step):
    """Digit groups, lowest place first, right to left from ones_x."""
    nodes = []
    for k, pattern in enumerate(patterns):
        nodes += digits(pattern, picture, ones_x - step * k, y)
    return nodes


def title():
    rows = []
    for slot, suffix in enumerate(["", "_0", "_1"]):
        rows.append(image("game_title_ranking_bg" + suffix, "game_title_ranking_bg_00.png", 320, 650 - 90 * slot))
    faces = [image("game_ranking_faceicon" + s, "game_ranking_faceicon_00.png", 110, 650 - 90 * k)
             for k, s in enumerate(["", "_0", "_1"])]
    texts = []
    for line in range(1, 4):
        slot = line - 1
        texts += [text("text_name_%d" % line, 185, 670 - 90 * slot), text("text_rank_%d" % line, 185, 630 - 90 * slot),
                  text("text_ten_%d" % line, 530, 630 - 90 * slot, align="right")]
    hearts = [image("game_title_life" + s, "game_title_life_off_00.png", x, 800)
              for s, x in [("", 190), ("_0", 260), ("_1", 330)]]
    hearts += [image("game_title_life_on" + s, "game_title_life_on_00.png", x, 800)
               for s, x in [("", 190), ("_0", 260), ("_1", 330)]]
    children = [
        image("game_title_logo", "game_title_logo_00.png", 320, 960),
        button("game_title_back", "game_title_back_%s_00.png", 70, 1076),
        button("game_title_help", "game_title_help_%s_00.png", 570, 1076),
        image("game_title_life_bg", "game_title_life_bg_00.png", 320, 800),
        *hearts,
        dict(text("life_time", 400, 800, 30), text="MAX"),
        button("game_title_hart", "game_title_hart_%s_00.png", 572, 800),
        image("game_title_ranking_top", "game_title_ranking_top_00.png", 320, 725),
        *rows,
        image("game_title_ranking_you", "game_title_ranking_you_00.png", 40, 677, visible=False),
        *faces,
        *texts,
        button("game_title_ranking_all", "game_title_ranking_all_%s_00.png", 320, 380),
        button("game_title_play", "game_title_play_%s_00.png", 320, 240),
        image("gameexample", "game_gameexample_bg_00.png", 320, 576, visible=False),
        button("cancel", "cancel_%s_00.png", 568, 966, visible=False),
    ]
    return layout("title", 0, 0, WIDTH, HEIGHT, children)


def play():
    score = ["play_ten_1_%d", "play_ten_10_%d", "play_ten_100_%d", "play_ten_1000_%d", "play_ten_10000_%d",
             "play_ten_10000_%d_0"]
    misses = []
    for k, suffix in enumerate(["", "_0", "_1"]):
        x = 330 + 50 * k
        misses += [image("game_play_miss_on" + suffix, "game_play_miss_on_00.png", x, 1012, False),
                   image("game_play_miss_on" + suffix + "_effect", "game_play_miss_effect_00.png", x, 1012, False)]
    stage = [image("game_stage", "game_play_stage_00.png", 70, 1030)]
    for pattern, x in [("game_stagenum_100_%d", 140), ("game_stagenum_10_%d", 166), ("game_stagenum_%d_0", 192)]:
        stage += digits(pattern, "game_stagenum_%d.png", x, 1030)
    # Bottom right, below every egg block's lowest egg and its shadow.
    chance = [button("game_play_chance", "game_play_chance_%s_00.png", 572, 152),
              image("game_play_chance_x_on", "game_play_chance_x_on_00.png", 472, 122),
              image("game_play_chance_x_off", "game_play_chance_x_off_00.png", 472, 122, False)]
    chance += [image("game_play_chance_num_%d" % n, "game_play_chance_num_%d.png" % n, 502, 122, n == 3)
               for n in range(4)]
    banners = [image("game_play_oboete", "game_play_oboete_00.png", 320, 800, False)]
    banners += [image("game_play_start_num_%d" % n, "game_play_start_num_%d_00.png" % n, 320, 580, False)
                for n in (3, 2, 1)]
    banners += [image("game_play_start", "game_play_start_00.png", 320, 580, False),
                image("game_play_finish", "game_play_finish_00.png", 320, 580, False)]
    pose = layout("pose", 0, 0, WIDTH, HEIGHT,
                  [button("game_play_tudukeru", "game_play_tudukeru_%s_00.png", 320, 640),
                   button("game_play_yameru", "game_play_yameru_%s_00.png", 320, 480)],
                  visible=False, backgroundColor=[0, 0, 0, 150], touchEnabled=True)
    children = [image("game_play_menubg", "game_play_menubg_00.png", 320, 1061),
                button("game_play_stop", "game_play_stop_%s_00.png", 578, 1066),
                *misses, *places(score, "game_play_ten_num_%d.png", 480, 1080, 36), *chance, *stage, *banners,
                pose]
    return layout("play", 0, 0, WIDTH, HEIGHT, children)


def result():
    small = "amountdisp_num_%d.png"
    big = "game_result_num_%d.png"
    stage = [image("game_result_stage_00", "game_result_stage_00.png", 160, 45)]
    for pattern, x in [("game_result_stagenum_10_%d", 260), ("game_result_stagenum_%d", 300),
                       ("game_result_stagenum_%d_0", 340)]:
        stage += digits(pattern, big, x, 45)
    stage += [image("game_result_stage_01_%s" % name, "game_result_stage_01_00.png", x, 45, False)
              for name, x in [("1keta", 330), ("10keta", 370), ("100keta", 410)]]
    point = places(["game_result_ten_%d_%%d" % p for p in (1, 10, 100, 1000, 10000, 100000)], big, 380, 50, 40)
    point.append(image("game_result_ten", "game_result_ten_00.png", 460, 50))
    best = [image("game_result_best_top", "game_result_best_top_00.png", 150, 40)]
    best += places(["amountdisp_coin_%d_%%d_0" % p for p in (100, 1000, 10000, 100000, 1000000, 10000000)],
                   small, 370, 40, 24)
    best.append(image("game_result_best_ten", "game_result_best_ten_00.png", 420, 40))
    coin = [image("game_result_coin_img", "game_result_coin_img_00.png", 170, 45)]
    coin += places(["game_result_coin_%d_%%d" % p for p in (1, 10, 100, 1000, 10000)], big, 400, 45, 40)
    coin.append(image("game_result_coin_kakutoku", "game_result_coin_kakutoku_00.png", 490, 45))
    plus = [image("amountdisp_pluscoin_%d_plus" % p, "amountdisp_plus_00.png", 260 - 24 * k, 19, False)
            for k, p in enumerate((1, 10, 100, 1000, 10000, 100000))]
    plus += places(["amountdisp_pluscoin_%d_%%d" % p for p in (1, 10, 100, 1000, 10000)], small, 260, 19, 24)
    held = [image("amountdisp_coin_bg", "amountdisp_coin_bg_00.png", 150, 32)]
    held += places(["amountdisp_coin_%d_%%d" % p for p in (1, 10, 100, 1000, 10000, 100000, 1000000)], small, 260,
                   32, 24)
    held.append(layout("pluscoin", 0, 40, 300, 80, plus))
    children = [
        image("result_bg", "game_result_bg_00.png", 320, 645),
        layout("stage", 0, 760, WIDTH, 90, stage),
        layout("point", 0, 640, WIDTH, 100, point),
        layout("best", 0, 540, WIDTH, 80, best),
        image("game_result_best_kousin", "game_result_best_kousin_00.png", 320, 580, False),
        layout("result_coin", 0, 420, WIDTH, 90, coin),
        layout("share", 0, 310, WIDTH, 100,
               [button("share_tw", "game_result_share_tw_%s_00.png", 190, 50),
                button("share_line", "game_result_share_line_%s_00.png", 450, 50)]),
        button("game_result_ok", "game_result_ok_%s_00.png", 190, 200),
        button("game_result_osusume", "game_result_osusume_%s_00.png", 450, 200),
        layout("amountdisp_coin", 170, 1020, 300, 64, held),
    ]
    return layout("result", 0, 0, WIDTH, HEIGHT, children)


def key(frame, **values):
    values["frame"] = frame
    return values


def timeline(name, frames, tracks, loop=False):
    return {"name": name, "frames": frames, "loop": loop,
            "tracks": [{"widget": w, "keyframes": k} for w, k in tracks]}


def pop(frames):
    return [key(0, scale=0.0, opacity=255), key(8, scale=1.2), key(12, scale=1.0), key(frames - 8, opacity=255),
            key(frames, opacity=0)]


def timelines():
    miss = [key(0, scale=0.6, opacity=255), key(20, scale=1.6, opacity=0)]
    return [
        # 30 frames whose time per frame the game sets, so that they last the memorising time.
        timeline("play_oboete_3sec", 30, [
            ("game_play_start_num_3", [key(0, visible=True), key(10, visible=False)]),
            ("game_play_start_num_2", [key(0, visible=False), key(10, visible=True), key(20, visible=False)]),
            ("game_play_start_num_1", [key(0, visible=False), key(20, visible=True)]),
            ("game_play_oboete", [key(0, scale=1.0), key(15, scale=1.08), key(30, scale=1.0)])]),
        timeline("play_start", 45, [("game_play_start", pop(45))]),
        timeline("play_finish", 60, [("game_play_finish", [key(0, scale=0.0), key(10, scale=1.2), key(16, scale=1.0)])]),
        timeline("play_miss_x", 20, [("game_play_miss_on_effect", miss)]),
        timeline("play_miss_xx", 20, [("game_play_miss_on_0_effect", miss)]),
        timeline("play_miss_xxx", 20, [("game_play_miss_on_1_effect", miss)]),
        timeline("result_00", 30, [("result_bg", [key(0, scale=0.6, opacity=0), key(18, scale=1.05, opacity=255),
                                                  key(30, scale=1.0)])]),
        timeline("amountdisp_in", 20, [("amountdisp_coin", [key(0, position=[170, 1150]),
                                                            key(20, position=[170, 1020])])]),
        timeline("bestkousin", 40, [("game_result_best_kousin", [key(0, scale=1.0), key(20, scale=1.1),
                                                                 key(40, scale=1.0)])], loop=True),
    ]


def document():
    root = layout("brindo2_gameplay_1", 0, 0, WIDTH, HEIGHT,
                  [image("common_bg", "game_common_bg_00.png", 320, 568), title(), play(), result()])
    return {"version": 1, "root": root, "timelines": timelines()}


def names(node, out):
    if node.get("name"):
        out.append(node["name"])
    for child in node.get("children", []):
        names(child, out)
    return out


def main():
    doc = document()
    all_names = names(doc["root"], [])
    if len(all_names) != len(set(all_names)):
        sys.exit("brindo2_gameplay_1: a widget name occurs twice")
    text_out = json.dumps(doc, ensure_ascii=False, indent=1) + "\n"
    if sys.argv[1:] == ["--check"]:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text_out:
                sys.exit("%s is out of date: run %s" % (os.path.relpath(OUT), os.path.relpath(__file__)))
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text_out)
    print("%s: %d names" % (os.path.relpath(OUT), len(all_names)))


if __name__ == "__main__":
    main()
