function isObject(value: unknown): value is object {
  return value !== null && typeof value === "object";
}

/**
 * Deep equality of plain data: objects and lists are equal when they hold the
 * same keys with equal values; anything else compares strictly. Dates compare
 * by their moment, and a list never equals an object that is not a list.
 */
export function isEqual(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (!isObject(a) || !isObject(b)) return false;
  if (a instanceof Date || b instanceof Date) {
    return a instanceof Date && b instanceof Date && a.getTime() === b.getTime();
  }
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const keysA = Object.keys(a);
  const keysB = Object.keys(b);
  if (keysA.length !== keysB.length) return false;
  const recordA = a as Record<string, unknown>;
  const recordB = b as Record<string, unknown>;
  return keysA.every((key) => Object.hasOwn(recordB, key) && isEqual(recordA[key], recordB[key]));
}
