import { Component, type ErrorInfo, type ReactNode } from "react";
import { reportError } from "@/utils/analytics/errors";
import { ErrorFallback } from "./ErrorFallback";

interface Props {
  children: ReactNode;
}

interface State {
  failed: boolean;
  error: unknown;
}

/** Catches render failures below it and shows the fallback until reset. */
export class ErrorBoundary extends Component<Props, State> {
  state: State = { failed: false, error: null };

  static getDerivedStateFromError(error: unknown): State {
    return { failed: true, error };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    reportError(error, "Unhandled error in the view:", { componentStack: info.componentStack });
  }

  private reset = () => this.setState({ failed: false, error: null });

  render() {
    if (this.state.failed)
      return <ErrorFallback error={this.state.error} resetError={this.reset} />;
    return this.props.children;
  }
}
