from typing import Any, Callable, Dict, List, Literal, Mapping, Optional, Sequence, Tuple, Type, TypeVar, Union

import numpy as np
from numpy.typing import ArrayLike, NDArray

Float = Union[np.float64, NDArray[np.float64]]
Flag = Union[np.bool_, NDArray[np.bool_]]
Text = Union[str, NDArray[np.object_]]
Errors = Optional[Literal["raise", "nan"]]

class NoResult(ValueError):
    message: str
    name: str
    index: Optional[Tuple[int, ...]]
    def __init__(self, message: str, name: str, index: Optional[Tuple[int, ...]] = ...) -> None: ...

class Result:
    columns: Tuple[str, ...]
    flags: Tuple[str, ...]
    status: Text
    message: Text
    def __init__(self, values: Mapping[str, Any], status: Text, message: Text) -> None: ...
    def names(self) -> Tuple[str, ...]: ...
    def to_dict(self) -> Dict[str, Any]: ...
    def __getitem__(self, name: str) -> Any: ...

R = TypeVar("R", bound=Result)

def evaluate(function: Callable[..., Tuple[NDArray[np.float64], NDArray[np.uint8]]], leading: Sequence[int],
             inputs: Mapping[str, ArrayLike], result_type: Type[R], outcomes: Sequence[Tuple[str, str]],
             errors: Errors = ..., threads: Optional[int] = ...) -> R: ...
def broadcast(inputs: Mapping[str, ArrayLike]) -> Tuple[List[NDArray[np.float64]], Tuple[int, ...], bool]: ...
def raise_first(failed: NDArray[np.bool_], scalar: bool, outcome_at: Callable[[int], Tuple[str, str]]) -> None: ...
