from . import cooling_tower as cooling_tower
from . import gas_mixture as gas_mixture
from . import moist_air as moist_air
from . import steam_air as steam_air
from ._rows import NoResult as NoResult
from ._rows import Result as Result

__version__: str
