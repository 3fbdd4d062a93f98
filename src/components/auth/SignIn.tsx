import { useLocation } from "react-router-dom";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading, Divider, SocialButtons, SwitchLine } from "./AuthParts";
import { SignInForm } from "./SignInForm";

export default function SignIn() {
  const { search } = useLocation();
  const auth = useAuthentification();
  return (
    <AuthLayout>
      <AuthHeading title="Sign in to your account">
        Welcome back. Pick up where your team left off.
      </AuthHeading>
      <SignInForm auth={auth} submitLabel="Sign In" forgotLink />
      <Divider>Or sign in with</Divider>
      <SocialButtons
        onGoogle={auth.handleGoogleSignIn}
        onApple={auth.handleAppleSignIn}
        disabled={auth.loading}
      />
      <SwitchLine text="Don't have an account?" to={`/signup/user${search}`} action="Sign Up" />
    </AuthLayout>
  );
}
