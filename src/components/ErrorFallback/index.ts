export { ErrorBoundary } from "./ErrorBoundary";
export { ErrorFallback, type ErrorFallbackProps } from "./ErrorFallback";
