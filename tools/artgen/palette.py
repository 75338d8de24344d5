"""Colours of the game: the time-of-day filter of the world pictures and the fixed
colours of the interface and of Eva's fists.

World painters name natural colours ("grass", "stone", ...). A Light turns them
into the colour seen at its time of day by mixing them towards the light's tint;
lamps and windows use Light.glow, which the tint does not dim.
"""
from svg import mix, shade, tint

# Natural colours of the kingdom, before light.
NATURE = {
    "grass": "#7cc06a", "grass2": "#5fa05a", "leaf": "#4f9a58", "leaf2": "#3c7d4c",
    "pine": "#2f7a5a", "trunk": "#8a5a3c", "earth": "#d9b27a", "path": "#e8cf9a",
    "rock": "#a9a6b8", "rock2": "#8a87a0", "sand": "#f1d9a6", "sea": "#3fa6d0",
    "sea2": "#2d86b8", "foam": "#e9f8ff", "far": "#9fc6dc", "far2": "#86afcf",
    "stone": "#d8cfc2", "stone2": "#bfb3a6", "wood": "#b57a4c", "wood2": "#8f5a38",
    "roof": "#d9604c", "roof2": "#4f7fc2", "plaster": "#f4e9d6", "red": "#c8414b",
    "gold": "#f2c14e", "cloth": "#3f5fb0", "marsh": "#6f8f62", "water": "#5d9aa8",
    "reed": "#8aa45a", "purple": "#7a5aa8", "white": "#ffffff",
}

# sky top, sky bottom, sun or moon, tint, tint amount, cloud colour
TIMES = {
    "day":     ("#5fb2ea", "#d7f1fb", "#fff7d8", "#ffffff", 0.0, "#ffffff"),
    "morning": ("#78c0ec", "#ffe6c6", "#fff1c8", "#ffd9a8", 0.10, "#fff8ee"),
    "golden":  ("#6aa6dc", "#ffd59a", "#fff0b8", "#ffb45e", 0.18, "#fff1dc"),
    "dusk":    ("#403f86", "#f79d6b", "#ffd27a", "#8a4a7a", 0.32, "#f6b39c"),
    "night":   ("#0e1638", "#2f4279", "#f4f0d0", "#16204c", 0.62, "#3a4a80"),
    "storm":   ("#39424f", "#7b8593", "#c8d0d8", "#3a4656", 0.42, "#8d96a3"),
    "blood":   ("#3a0f28", "#c8464a", "#ffd0a0", "#6a1a30", 0.45, "#a04050"),
    "dawn":    ("#5c6fb4", "#ffc6a6", "#fff0d0", "#c08aa8", 0.16, "#ffe3d8"),
}


class Light:
    def __init__(self, time):
        self.time = time
        self.sky0, self.sky1, self.sun, self.tint, self.amount, self.cloud = TIMES[time]
        self.dark = time in ("night", "storm", "blood")

    def c(self, name_or_hex, extra=0.0):
        """The natural colour seen in this light (extra darkens it further)."""
        base = NATURE.get(name_or_hex, name_or_hex)
        out = mix(base, self.tint, self.amount)
        return shade(out, extra) if extra else out

    def sh(self, name_or_hex, t=0.22):
        """The shadow side of a colour (the second of the two tones)."""
        return shade(self.c(name_or_hex), t)

    def hi(self, name_or_hex, t=0.18):
        return tint(self.c(name_or_hex), t * (0.4 if self.dark else 1))

    def glow(self, name_or_hex):
        return NATURE.get(name_or_hex, name_or_hex)

    def haze(self, name_or_hex, depth):
        """Far things fade into the lower sky colour."""
        return mix(self.c(name_or_hex), self.sky1, depth)


# Interface colours: deep sea blue panels, cream paper, coral and gold accents.
UI = {
    "navy": "#1f2f5c", "navy2": "#2b4180", "ink": "#1a2340", "cream": "#fff6e4",
    "paper": "#f7ead0", "paper2": "#e8d3ab", "gold": "#f2c14e", "gold2": "#c98f22",
    "coral": "#f06a5a", "coral2": "#c44a44", "teal": "#2fb5b0", "teal2": "#1d8583",
    "sky": "#5bc0eb", "sky2": "#2f8fc4", "grey": "#9aa3b5", "grey2": "#6b7388",
    "green": "#5cc46a", "green2": "#3b9a4c", "white": "#ffffff", "red": "#e2434b",
    "violet": "#8a5ad0", "violet2": "#5e3a9e", "orange": "#ff9a3c",
}

# Eva's fists as the player sees them: warm skin, coral-and-gold royal wraps.
FIST = {"skin": "#f2c29b", "skin2": "#d99a74", "wrap": "#f06a5a", "wrap2": "#c44a44",
        "band": "#f2c14e", "nail": "#f9dcc4"}
