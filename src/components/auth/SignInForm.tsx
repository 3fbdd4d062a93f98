import { useState } from "react";
import { Link, useLocation } from "react-router-dom";
import { Button } from "@/cindera";
import { MESSAGES } from "@/hooks/auth/failures";
import type { useAuthentification } from "@/hooks/auth/useAuthentification";
import { usePageEnter } from "@/hooks/auth/usePageEnter";
import { AuthField } from "./AuthField";
import { FormAlert } from "./AuthParts";

export type Auth = ReturnType<typeof useAuthentification>;

/** E-mail and password with the sign-in page's checks; shared with the invitation page. */
export function SignInForm({
  auth,
  submitLabel,
  forgotLink = false,
}: {
  auth: Auth;
  submitLabel: string;
  forgotLink?: boolean;
}) {
  const { search } = useLocation();
  const { error, setError, loading, signIn } = auth;
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const submit = () => void signIn({ email, password });
  usePageEnter(submit);

  const blocked = loading || email === "" || password === "" || !!error.email || !!error.password;
  return (
    <form
      noValidate
      className="flex flex-col gap-4"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <AuthField
        type="email"
        name="email"
        placeholder="Enter your email"
        autoComplete="username"
        autoFocus
        value={email}
        onChange={(value) => {
          setEmail(value);
          setError({ email: false, confirm: false });
        }}
        onBlur={() => {
          if (email.trim() === "") setError({ email: MESSAGES.emailEmpty });
        }}
        onEnter={submit}
        error={error.email}
      />
      <div className="flex flex-col gap-2">
        <AuthField
          type="password"
          name="password"
          placeholder="Enter your password"
          autoComplete="current-password"
          value={password}
          onChange={(value) => {
            setPassword(value);
            setError({ password: false, confirm: false });
          }}
          onBlur={() => {
            if (password === "") setError({ password: MESSAGES.passwordEmpty });
          }}
          onEnter={submit}
          error={error.email ? false : error.password}
        />
        {forgotLink && (
          <Link
            to={`/signup/forgot${search}`}
            className="text-primary self-end text-[13px] font-medium hover:underline"
          >
            Forgot password?
          </Link>
        )}
      </div>
      <FormAlert message={error.confirm} />
      <Button type="submit" size="lg" block loading={loading} disabled={blocked}>
        {submitLabel}
      </Button>
    </form>
  );
}
