import { useState } from "react";
import { useLocation } from "react-router-dom";
import { Button, Icon } from "@/cindera";
import { MESSAGES } from "@/hooks/auth/failures";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { usePageEnter } from "@/hooks/auth/usePageEnter";
import { AuthField } from "./AuthField";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading, FormAlert } from "./AuthParts";

export default function Recover() {
  const { search } = useLocation();
  const params = new URLSearchParams(search);
  const { error, setError, loading, handleUpdatePassword } = useAuthentification();
  const [password, setPassword] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [updated, setUpdated] = useState(false);

  const submit = async () => {
    if (loading || updated || password === "" || confirmation === "") return;
    if (password !== confirmation) return setError({ confirm: MESSAGES.passwordsDiffer });
    const result = await handleUpdatePassword(params.get("email"), params.get("token"), password);
    if (result.success) setUpdated(true);
  };
  usePageEnter(() => void submit(), !updated);

  if (updated) {
    return (
      <AuthLayout illustration="recovery">
        <div className="flex items-center gap-3" role="status">
          <span className="bg-success-soft text-success flex size-10 items-center justify-center rounded-full">
            <Icon name="check" size={22} />
          </span>
          <h1 className="text-[26px] font-semibold tracking-tight">Password Updated!</h1>
        </div>
      </AuthLayout>
    );
  }

  const mismatch = password !== "" && confirmation !== "" && password !== confirmation;
  return (
    <AuthLayout illustration="recovery">
      <AuthHeading title="Update Your Password">
        Enter and confirm your new secure password below.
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
          <h2 className="text-lg font-semibold">Set New Password</h2>
          <p className="text-fg-muted text-sm">Please enter your new password twice to confirm.</p>
        </div>
        <AuthField
          type="password"
          name="password"
          placeholder="Create a new password"
          autoComplete="new-password"
          autoFocus
          value={password}
          onChange={(value) => {
            setPassword(value);
            setError({ password: false, confirm: false });
          }}
          onBlur={() => {
            if (password === "") setError({ password: MESSAGES.passwordEmpty });
          }}
          onEnter={() => void submit()}
          error={error.password}
        />
        <AuthField
          type="password"
          name="confirmation"
          placeholder="Confirm the new password"
          autoComplete="new-password"
          value={confirmation}
          onChange={(value) => {
            setConfirmation(value);
            setError({ confirm: false });
          }}
          onBlur={() => {
            if (confirmation === "") setError({ confirm: MESSAGES.confirmationEmpty });
            else if (confirmation !== password) setError({ confirm: MESSAGES.passwordsDiffer });
          }}
          onEnter={() => void submit()}
          error={
            error.confirm === MESSAGES.confirmationEmpty ||
            error.confirm === MESSAGES.passwordsDiffer
              ? error.confirm
              : false
          }
        />
        <FormAlert
          message={
            error.confirm !== MESSAGES.confirmationEmpty &&
            error.confirm !== MESSAGES.passwordsDiffer
              ? error.confirm
              : false
          }
        />
        <Button
          type="submit"
          size="lg"
          block
          loading={loading}
          disabled={password === "" || confirmation === "" || mismatch}
        >
          Update Password
        </Button>
      </form>
    </AuthLayout>
  );
}
