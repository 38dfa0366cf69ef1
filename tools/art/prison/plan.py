"""The floor plan: where the rooms are and what pierces their walls. North is +Z, east is +X."""

from dataclasses import dataclass

WALL_THICKNESS = 0.3
SLAB_THICKNESS = 0.125
COURSE = 0.375  # One row of blocks. Rooms and openings are a whole number of rows high.

NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270  # As yaw, in degrees.


@dataclass(frozen=True)
class Wall:
    """The face of a wall. A place on it is (along, y), `along` being the world's X or Z."""

    facing: int
    offset: float
    start: float
    end: float
    height: float

    @property
    def runs_along_x(self):
        return self.facing in (NORTH, SOUTH)

    @property
    def middle(self):
        return (self.start + self.end) / 2

    @property
    def normal(self):
        return {NORTH: (0, 0, 1), EAST: (1, 0, 0), SOUTH: (0, 0, -1), WEST: (-1, 0, 0)}[self.facing]

    def point(self, along, y, out=0.0):
        """The world position of a place on the wall, `out` metres into the room."""
        across = self.offset + out * sum(self.normal)
        return (along, y, across) if self.runs_along_x else (across, y, along)

    def size(self, length, height, depth):
        """The world size of a box that lies along the wall."""
        return (length, height, depth) if self.runs_along_x else (depth, height, length)


@dataclass(frozen=True)
class Room:
    """The inside of a room."""

    west: float
    east: float
    south: float
    north: float
    height: float

    @property
    def x(self):
        return (self.west + self.east) / 2

    @property
    def z(self):
        return (self.south + self.north) / 2

    @property
    def north_wall(self):
        return Wall(SOUTH, self.north, self.west, self.east, self.height)

    @property
    def south_wall(self):
        return Wall(NORTH, self.south, self.west, self.east, self.height)

    @property
    def east_wall(self):
        return Wall(WEST, self.east, self.south, self.north, self.height)

    @property
    def west_wall(self):
        return Wall(EAST, self.west, self.south, self.north, self.height)

    @property
    def walls(self):
        return (self.north_wall, self.east_wall, self.south_wall, self.west_wall)


@dataclass(frozen=True)
class Opening:
    """A doorway or window. It pierces `wall` and the face on the other side alike."""

    wall: Wall
    middle: float
    width: float
    bottom: float
    top: float

    @property
    def start(self):
        return self.middle - self.width / 2

    @property
    def end(self):
        return self.middle + self.width / 2

    @property
    def is_window(self):
        return self.bottom > 0

    def pierces(self, wall):
        return (wall.runs_along_x == self.wall.runs_along_x
                and abs(wall.offset - self.wall.offset) < WALL_THICKNESS + 0.01
                and self.start < wall.end and self.end > wall.start)


def doorway(wall, middle, width, courses=6):
    return Opening(wall, middle, width, 0, courses * COURSE)


def window(wall, middle, width=1.2, courses=(4, 7)):
    return Opening(wall, middle, width, courses[0] * COURSE, courses[1] * COURSE)


def cell_front(wall):
    return doorway(wall, wall.middle, wall.end - wall.start - 0.3, courses=7)


PLAYER_CELL = Room(-2.3, 2.3, -2.7, 2.3, 3.0)
CELL_GROWTH = 3.6  # How far the back wall can move, in three steps.
LARGEST_PLAYER_CELL = Room(-2.3, 2.3, -2.7, PLAYER_CELL.north + CELL_GROWTH, 3.0)
HALL = Room(-6.45, 6.45, -6.6, -3.0, 3.75)
INMATE_CELLS = (
    Room(2.6, 5.6, -2.7, 1.1, 3.0),
    Room(-5.6, -2.6, -2.7, 1.1, 3.0),
    *(Room(west, west + 3.0, -10.7, -6.9, 3.0) for west in (-6.45, -3.15, 0.15, 3.45)),
)
GUARD_POST = Room(-10.5, -6.75, -6.6, -2.1, 3.0)
CANTEEN = Room(6.75, 14.25, -8.3, -1.3, 3.75)
WAREHOUSE = Room(6.75, 16.75, -16.6, -8.6, 3.75)
GARAGE = Room(17.05, 23.55, -17.6, -7.6, 4.5)

HOLE = Room(-0.75, 0.75, -0.75, 0.75, 0)
DIRT = Room(-4, 4, -4, 4, -SLAB_THICKNESS)
DIRT_BOTTOM = -11.0
DRAIN_FLOOR = -13.5


def front_wall(cell):
    return cell.south_wall if cell.z > HALL.z else cell.north_wall


def back_wall(cell):
    return cell.north_wall if cell.z > HALL.z else cell.south_wall


POST_DOORWAY = doorway(HALL.west_wall, -5.2, 1.5)
CANTEEN_DOORWAY = doorway(HALL.east_wall, HALL.z, 2.4, courses=7)
WAREHOUSE_DOORWAY = doorway(CANTEEN.south_wall, 8.4, 1.6)
GARAGE_DOORWAY = doorway(WAREHOUSE.east_wall, -12.6, 2.0, courses=7)
GARAGE_GATE = doorway(GARAGE.north_wall, 20.8, 4.2, courses=8)

OPENINGS = (
    *(cell_front(front_wall(cell)) for cell in (PLAYER_CELL, *INMATE_CELLS)),
    *(window(back_wall(cell), cell.x, 0.9, (5, 7)) for cell in INMATE_CELLS),
    window(LARGEST_PLAYER_CELL.north_wall, 0, 1.4),
    window(GUARD_POST.west_wall, -4.6),
    *(window(CANTEEN.north_wall, x, 1.4, (4, 8)) for x in (8.3, 10.5, 12.7)),
    *(window(WAREHOUSE.south_wall, x, 1.6, (7, 9)) for x in (9.2, 14.3)),
    *(window(GARAGE.east_wall, z, 1.6, (7, 10)) for z in (-15.0, -10.4)),
    POST_DOORWAY, CANTEEN_DOORWAY, WAREHOUSE_DOORWAY, GARAGE_DOORWAY, GARAGE_GATE,
)
