"""The one palette. Wherever a colour is wanted, give a name, "#RRGGBB" or linear (r, g, b)."""

PALETTE = {
    "white": "#F4F1EA", "cream": "#EEDFC0", "paper": "#FBF3DC", "porcelain": "#E4ECF0",
    "light_grey": "#BFC2C8", "grey": "#8B8F99", "dark_grey": "#4D515C", "black": "#22232B",
    "red": "#D63A2F", "dark_red": "#8E2622", "orange": "#F07F1E", "yellow": "#F8CB35",
    "lime": "#A5D63F", "green": "#4BA646", "dark_green": "#28693C", "teal": "#2A8C84",
    "dark_teal": "#1D5F6B", "cyan": "#62D6E8", "sky": "#8FC3EE", "blue": "#3470CF",
    "navy": "#2A3866", "purple": "#8450C4", "pink": "#F08CAE",
    "light_wood": "#DDA55C", "wood": "#B0733A", "dark_wood": "#6B4226", "leather": "#8D5230",
    "steel": "#AEB9C6", "iron": "#66738A", "silver": "#DFE6EE", "gold": "#FFC22E",
    "brass": "#CFA044", "copper": "#E07B43", "rust": "#A4502C",
    "sandstone": "#D2B794", "concrete": "#A5A29C", "tile": "#A9A3A6", "brick": "#AE5A40",
    "dirt": "#85512D", "dark_dirt": "#59361F", "sand": "#DDC185", "grass": "#6BA844",
    "bone": "#F0E6C8", "pale_skin": "#F2C49E", "skin": "#DDA173", "dark_skin": "#8D5A3B",
}


def _linear(byte):
    value = byte / 255
    return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4


def color(value):
    """Any way of giving a colour, as linear (r, g, b)."""
    if not isinstance(value, str):
        return tuple(value)
    code = value if value.startswith("#") else PALETTE[value]
    return tuple(_linear(byte) for byte in bytes.fromhex(code[1:]))


def shade(value, brightness):
    return tuple(min(1, channel * brightness) for channel in color(value))


def mix(first, second, amount=0.5):
    amount = max(0, min(1, amount))
    return tuple(a + (b - a) * amount for a, b in zip(color(first), color(second)))
