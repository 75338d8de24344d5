"""Arm and head presets for the story portraits, named by the character files.

Arm angles are degrees from hanging straight down; positive turns the arm outward,
negative across the body. L and R are the viewer's left and right.
"""

POSES = {
    "rest": {},
    "hips": {"arms": {"L": dict(up=38, fore=-42, hand="rest"), "R": dict(up=38, fore=-42, hand="rest")}},
    "hip": {"arms": {"L": dict(up=8, fore=4, hand="rest"), "R": dict(up=38, fore=-42, hand="rest")}},
    "fist": {"arms": {"L": dict(up=38, fore=-42, hand="rest"),
                      "R": dict(up=22, fore=-168, hand="fist", scale=1.1)}},
    "fight": {"arms": {"L": dict(up=22, fore=-170, hand="front", scale=1.08),
                       "R": dict(up=22, fore=-170, hand="front", scale=1.08)}},
    "chest": {"arms": {"L": dict(up=12, fore=-132, hand="rest"), "R": dict(up=12, fore=-132, hand="rest")}},
    "cross": {"arms": {"L": dict(up=14, fore=-100, hand="rest", lens=(1, 0.95)),
                       "R": dict(up=14, fore=-96, hand="rest", lens=(1, 0.95))}, "front_order": ("R", "L")},
    "wave": {"arms": {"R": dict(up=120, fore=168, hand="open")}},
    "point_up": {"arms": {"R": dict(up=132, fore=172, hand="point"), "L": dict(up=8, fore=4, hand="rest")}},
    "chin": {"arms": {"L": dict(up=12, fore=-100, hand="rest"), "R": dict(up=10, fore=-156, hand="rest")}},
    "hold": {"arms": {"R": dict(up=10, fore=-128, hand="fist")}},
    "hold_both": {"arms": {"L": dict(up=12, fore=-128, hand="fist"), "R": dict(up=12, fore=-128, hand="fist")}},
    "clutch": {"arms": {"L": dict(up=6, fore=-118, hand="open"), "R": dict(up=14, fore=-60, hand="rest")}},
    "shrug": {"arms": {"L": dict(up=40, fore=130, hand="open"), "R": dict(up=40, fore=130, hand="open")}},
    "cover": {"arms": {"R": dict(up=10, fore=-160, hand="open"), "L": dict(up=12, fore=-132, hand="rest")}},
    "bow": {"head": {"tilt": 0, "dy": 16}, "arms": {"L": dict(up=6, fore=-40, hand="rest"),
                                                    "R": dict(up=6, fore=-40, hand="rest")}},
    "slump": {"head": {"tilt": -8, "dy": 10}, "lean": -3},
    "clasp_low": {"arms": {"L": dict(up=10, fore=-62, hand="rest"), "R": dict(up=10, fore=-66, hand="rest")},
                  "front_order": ("R", "L")},
    "hold_low": {"arms": {"R": dict(up=12, fore=-60, hand="fist"), "L": dict(up=8, fore=4, hand="rest")}},
    "present": {"arms": {"R": dict(up=50, fore=90, hand="open"), "L": dict(up=8, fore=4, hand="rest")}},
}


def preset(name):
    if isinstance(name, dict):
        return name
    return POSES[name]
