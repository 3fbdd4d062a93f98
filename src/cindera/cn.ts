import classNames, { type Argument } from "classnames";
import { twMerge } from "tailwind-merge";

/** Joins class names and lets later Tailwind utilities win over earlier ones. */
export function cn(...inputs: Argument[]): string {
  return twMerge(classNames(...inputs));
}
