"""What every model function of the package shares: its arguments taken as
NumPy does (scalars or arrays that broadcast against each other), its results
as an object with one attribute per result column, and its errors the Python
way.

A model module hands `evaluate` the compiled row function of its model
(heatmass._core), the keyword arguments by name, its result class and the
table of its outcomes; everything else is here.
"""
import os

import numpy as np

__all__ = ["NoResult", "Result", "broadcast", "evaluate", "raise_first"]


class NoResult(ValueError):
    """A computation without a result.

    Raised by a call on scalars whose values give no result, and by a call on
    arrays with ``errors="raise"`` for the first element without one.

    Attributes:
        message: the program's message, as its screen shows it.
        name: the outcome's machine name (``"vapour_pressure"``, ...), the
            value of the result's ``status``.
        index: the element's index in the broadcast shape (a tuple), or None
            for a call on scalars.
    """

    def __init__(self, message, name, index=None):
        where = "" if index is None else f", at index {index}"
        super().__init__(f"{message} ({name}{where})")
        self.message = message
        self.name = name
        self.index = index


class Result:
    """The results of one call, one attribute per result column.

    For a call on scalars each attribute is a NumPy scalar (``np.float64``
    for the numbers, ``np.bool_`` for the flags) and ``status`` and
    ``message`` are strings; for a call on arrays each is an array of the
    broadcast shape.  ``status`` is ``"ok"`` where a result was computed and
    otherwise the outcome's machine name, where the numbers are NaN;
    ``message`` is empty where ``status`` is ``"ok"`` and otherwise the
    program's message.  ``r["name"]`` is ``r.name``.
    """

    # Set by each subclass: the names of its float64 columns, in their order,
    # and of its flags (bool columns).
    columns = ()
    flags = ()

    def __init__(self, values, status, message):
        self.__dict__.update(values)
        self.status = status
        self.message = message

    def names(self):
        """The attribute names of the results: the columns, the flags, then status and message."""
        return (*self.columns, *self.flags, "status", "message")

    def to_dict(self):
        """{name: value} of every result column, flag, status and message, in their order."""
        return {name: getattr(self, name) for name in self.names()}

    def __getitem__(self, name):
        if name not in self.names():
            raise KeyError(f"{type(self).__name__} has no result {name!r}; its results are {', '.join(self.names())}")
        return getattr(self, name)

    def __repr__(self):
        shown = ", ".join(f"{name}={getattr(self, name)!r}" for name in self.names())
        return f"{type(self).__name__}({shown})"


def _real_array(name, value):
    """`value` as a float64 array; a TypeError names the keyword of anything not real."""
    try:
        array = np.asarray(value)
    except ValueError as error:
        raise ValueError(f"{name}: {error}") from None
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{name} must be a real number or an array of real numbers, "
                        f"not {type(value).__name__}" + (f" of {array.dtype}" if array.ndim else ""))
    return array.astype(np.float64, copy=False)


def _thread_count(threads):
    """The threads of a call: all of the processors this process may run on by default."""
    if threads is None:
        try:
            return len(os.sched_getaffinity(0))
        except AttributeError:
            return os.cpu_count() or 1
    if not isinstance(threads, (int, np.integer)) or isinstance(threads, bool):
        raise TypeError(f"threads must be an int or None, not {type(threads).__name__}")
    if threads < 1:
        raise ValueError(f"threads must be at least 1, not {threads}")
    return int(threads)


def _raises(errors, scalar):
    """Whether an element without a result raises NoResult."""
    if errors is None:
        return scalar
    if errors == "raise":
        return True
    if errors == "nan":
        return False
    raise ValueError(f'errors must be "raise", "nan" or None, not {errors!r}')


def broadcast(inputs):
    """(flat, shape, scalar) of `inputs` ({keyword: value}): each value as a
    contiguous one-dimensional float64 array of the broadcast shape, in the
    order of the keywords; that shape; and whether every value is a scalar."""
    arrays = {name: _real_array(name, value) for name, value in inputs.items()}
    scalar = all(a.ndim == 0 for a in arrays.values())
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        shapes = ", ".join(f"{name} {a.shape}" for name, a in arrays.items())
        raise ValueError(f"the arrays do not broadcast against each other: {shapes}") from None
    flat = [np.ascontiguousarray(np.broadcast_to(a, shape)).reshape(-1) for a in arrays.values()]
    return flat, shape, scalar


def raise_first(failed, scalar, outcome_at):
    """Raises NoResult for the first True of the boolean array `failed` (the
    elements without a result), if any: `outcome_at(flat index)` gives its
    (name, message); its index is None for a call on scalars."""
    where = np.flatnonzero(failed)
    if where.size:
        first = where[0]
        name, message = outcome_at(first)
        index = None if scalar else tuple(int(i) for i in np.unravel_index(first, failed.shape))
        raise NoResult(message, name, index)


def evaluate(function, leading, inputs, result_type, outcomes, errors=None, threads=None):
    """Broadcasts `inputs` ({keyword: value}), calls the compiled row function
    `function(*leading, *flat_inputs, threads)` and makes its results into a
    `result_type`.

    `function` returns (results, codes): results of shape (columns + flags,
    n) in the order of ``result_type.columns`` then ``result_type.flags``,
    and one outcome code per element, an index into `outcomes`, a sequence of
    (name, message) with code 0 for a result.
    """
    flat, shape, scalar = broadcast(inputs)
    raises = _raises(errors, scalar)
    thread_count = _thread_count(threads)
    results, codes = function(*leading, *flat, thread_count)
    codes = codes.reshape(shape)

    if raises:
        raise_first(codes != 0, scalar, lambda first: outcomes[codes.flat[first]])

    values = {name: results[j].reshape(shape) for j, name in enumerate(result_type.columns)}
    for k, name in enumerate(result_type.flags):
        values[name] = results[len(result_type.columns) + k].reshape(shape) != 0.0
    # Strings for a call on scalars, arrays of them (of dtype object) for arrays.
    status = np.take(np.array([name for name, _ in outcomes], dtype=object), codes)
    message = np.take(np.array([message for _, message in outcomes], dtype=object), codes)
    if scalar:
        values = {name: value[()] for name, value in values.items()}
    return result_type(values, status, message)
