import { useState } from "react";
import { Link, useNavigate } from "react-router-dom";
import { Button } from "@/cindera";
import { emailFormatError } from "@/hooks/auth/emailCheck";
import { MESSAGES } from "@/hooks/auth/failures";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { usePageEnter } from "@/hooks/auth/usePageEnter";
import { validateEmail } from "@/js/utils/text";
import { AuthField } from "./AuthField";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading } from "./AuthParts";

export default function Forgot() {
  const navigate = useNavigate();
  const { error, setError, loading, handleRecoveryEmail } = useAuthentification();
  const [email, setEmail] = useState("");
  const [sent, setSent] = useState(false);

  const submit = async () => {
    if (loading) return;
    const formatError = emailFormatError(email.trim());
    if (formatError) return setError({ email: formatError });
    if (await handleRecoveryEmail(email)) setSent(true);
  };
  usePageEnter(() => void submit(), !sent);

  if (sent) {
    return (
      <AuthLayout illustration="email">
        <AuthHeading title="Check Your Email">
          We&apos;ve sent a password reset link to{" "}
          <strong className="text-fg font-medium">{email.trim()}</strong>. Please check your inbox
          (and spam folder!) and follow the instructions.
        </AuthHeading>
        <Button size="lg" block onClick={() => navigate("/")}>
          Back to Sign In
        </Button>
        <button
          type="button"
          className="text-primary self-center text-sm font-medium hover:underline"
          onClick={() => setSent(false)}
        >
          Didn&apos;t receive email? Resend
        </button>
      </AuthLayout>
    );
  }

  return (
    <AuthLayout illustration="recovery">
      <AuthHeading title="Forgot Your Password?">
        No worries! Enter your email address below and we&apos;ll send you a link to reset it.
      </AuthHeading>
      <form
        noValidate
        className="border-line bg-surface flex flex-col gap-4 rounded-xl border p-5 shadow-xs"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <div className="flex flex-col gap-1">
          <h2 className="text-lg font-semibold">Reset Password</h2>
          <p className="text-fg-muted text-sm">
            Enter the email address associated with your account.
          </p>
        </div>
        <AuthField
          type="email"
          name="email"
          placeholder="Enter your email"
          autoComplete="email"
          autoFocus
          value={email}
          onChange={(value) => {
            setEmail(value);
            setError({ email: false });
          }}
          onBlur={() => {
            if (email.trim() !== "" && !validateEmail(email.trim())) {
              setError({ email: MESSAGES.emailInvalid });
            }
          }}
          onEnter={() => void submit()}
          error={error.email}
        />
        <Button
          type="submit"
          size="lg"
          block
          loading={loading}
          disabled={email === "" || !!error.email}
        >
          Send Reset Link
        </Button>
      </form>
      <Link to="/" className="text-primary self-center text-sm font-medium hover:underline">
        Back to Sign In
      </Link>
    </AuthLayout>
  );
}
