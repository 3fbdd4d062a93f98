import { useEffect, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router-dom";
import { Button, Spinner } from "@/cindera";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { isLinkUsed, isNoSuchUser } from "@/utils/service/errors";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading } from "./AuthParts";

type Status = { kind: "verifying" } | { kind: "failed"; error: string };

function Failure({ error, email }: { error: string; email: string }) {
  const navigate = useNavigate();
  const { handleResendEmail } = useAuthentification();
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);

  if (isLinkUsed(error)) {
    return (
      <>
        <AuthHeading title="Verification">
          Your account was already verified! Go to Login.
        </AuthHeading>
        <Button size="lg" block onClick={() => navigate("/")}>
          Login
        </Button>
      </>
    );
  }
  if (isNoSuchUser(error)) {
    return (
      <>
        <AuthHeading title="Verification">
          Your user was not found in TessaLoom. Register again.
        </AuthHeading>
        <Button size="lg" block onClick={() => navigate("/signup/user")}>
          Register Again
        </Button>
      </>
    );
  }
  const resend = async () => {
    setSending(true);
    const ok = await handleResendEmail(email);
    setSending(false);
    setSent(ok);
  };
  return (
    <>
      <AuthHeading title="Verification">
        It seems that something went wrong. Please resend the verification email and check your
        email.
      </AuthHeading>
      {sent ? (
        <p role="status" className="text-success text-[15px] font-medium">
          Check your email
        </p>
      ) : (
        <Button size="lg" block loading={sending} onClick={() => void resend()}>
          Resend
        </Button>
      )}
    </>
  );
}

export default function Verify() {
  const navigate = useNavigate();
  const { search } = useLocation();
  const { handleVerifyAccount } = useAuthentification();
  const params = new URLSearchParams(search);
  const email = params.get("email") ?? "";
  const token = params.get("token") ?? "";
  const [status, setStatus] = useState<Status>({ kind: "verifying" });
  const started = useRef(false);

  useEffect(() => {
    if (!email || !token || started.current) return;
    // The link's secret works once: never send it twice.
    started.current = true;
    void handleVerifyAccount(email, token).then((outcome) => {
      if (!outcome.success) setStatus({ kind: "failed", error: outcome.error ?? "" });
    });
  }, [email, token, handleVerifyAccount]);

  if (!email || !token) {
    return (
      <AuthLayout illustration="email">
        <AuthHeading title="Invalid verification link">
          The link is missing its address or code. Open the link from your email again.
        </AuthHeading>
        <Button size="lg" block onClick={() => navigate("/")}>
          Go to Login
        </Button>
      </AuthLayout>
    );
  }
  return (
    <AuthLayout illustration="email">
      {status.kind === "verifying" ? (
        <div className="text-fg-muted flex items-center gap-3 text-[15px]" role="status">
          <Spinner size={20} announce={false} />
          Verifying your account...
        </div>
      ) : (
        <Failure error={status.error} email={email} />
      )}
    </AuthLayout>
  );
}
