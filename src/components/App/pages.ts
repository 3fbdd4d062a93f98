import { lazyWithRetry } from "@/utils/startup/lazyWithRetry";

// Every page loads on demand, so the sign-in page carries only its own code.

export const SignIn = lazyWithRetry(() => import("@/components/auth/SignIn"));
export const SignUp = lazyWithRetry(() => import("@/components/auth/SignUp"));
export const Invite = lazyWithRetry(() => import("@/components/auth/Invite"));
export const Finish = lazyWithRetry(() => import("@/components/auth/Finish"));
export const Verify = lazyWithRetry(() => import("@/components/auth/Verify"));
export const Forgot = lazyWithRetry(() => import("@/components/auth/Forgot"));
export const Recover = lazyWithRetry(() => import("@/components/auth/Recover"));
export const MobileRedirect = lazyWithRetry(() => import("@/components/auth/MobileRedirect"));

export const Dashboard = lazyWithRetry(() => import("@/components/Dashboard/DashboardLayout"));
export const MeetingRoom = lazyWithRetry(
  () => import("@/components/Placeholder/MeetingRoomPlaceholder"),
);
export const SharedFile = lazyWithRetry(
  () => import("@/components/Placeholder/SharedFilePlaceholder"),
);
export const SharedDoc = lazyWithRetry(
  () => import("@/components/Placeholder/SharedDocPlaceholder"),
);
export const DocEditor = lazyWithRetry(
  () => import("@/components/Placeholder/DocEditorPlaceholder"),
);
