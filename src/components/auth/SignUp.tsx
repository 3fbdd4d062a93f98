import { useEffect, useRef, useState } from "react";
import { useQuery } from "@apollo/client";
import { useLocation } from "react-router-dom";
import { Button } from "@/cindera";
import { GET_USER_BASIC } from "@/js/queries/users";
import type { GetUserBasicQuery, GetUserBasicQueryVariables } from "@/js/types/graphql";
import { MESSAGES } from "@/hooks/auth/failures";
import { titleCase } from "@/hooks/auth/names";
import { useAuthParams } from "@/hooks/auth/routeParams";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { usePageEnter } from "@/hooks/auth/usePageEnter";
import { AuthField } from "./AuthField";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading, Divider, FormAlert, LegalLine, SocialButtons, SwitchLine } from "./AuthParts";

const INCOMPLETE_INVITATION =
  "This invitation link is incomplete. Open the link from your invitation email again.";

export default function SignUp() {
  const { search } = useLocation();
  const { user } = useAuthParams();
  const auth = useAuthentification();
  const { error, setError, loading, checkingEmail, signUp, verifyEmail } = auth;
  const [email, setEmail] = useState("");
  const [fullname, setFullname] = useState("");
  const [password, setPassword] = useState("");
  const typedEmail = useRef(email);
  typedEmail.current = email;
  const linkToken = new URLSearchParams(search).get("token");

  // An account created by an invitation: its address is fixed.
  const invitee = useQuery<GetUserBasicQuery, GetUserBasicQueryVariables>(GET_USER_BASIC, {
    variables: { id: user ?? "" },
    skip: !user,
  });
  const inviteeEmail = invitee.data?.getUserBasic?.email ?? null;
  useEffect(() => {
    if (inviteeEmail) setEmail(inviteeEmail);
  }, [inviteeEmail]);

  const submit = () => void signUp({ email, password, fullname });
  usePageEnter(submit);

  const checkEmail = async () => {
    if (user) return;
    const typed = email;
    if (typed.trim() === "") return setError({ email: MESSAGES.emailEmpty });
    const message = await verifyEmail(typed);
    // The address may have changed while the check ran.
    if (typedEmail.current === typed) setError({ email: message });
  };

  const blocked =
    loading ||
    checkingEmail ||
    email === "" ||
    fullname === "" ||
    password === "" ||
    !!error.email ||
    !!error.fullname ||
    !!error.password;
  const notice = user && !linkToken ? INCOMPLETE_INVITATION : false;

  return (
    <AuthLayout>
      <AuthHeading title="Create a new account">
        Set up your workspace in a minute. Your first space is ready when you are.
      </AuthHeading>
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
          autoComplete="email"
          autoFocus={!user}
          value={email}
          readOnly={Boolean(user)}
          onChange={(value) => {
            if (user) return;
            setEmail(value);
            setError({ email: false });
          }}
          onBlur={() => void checkEmail()}
          onEnter={submit}
          error={error.email}
        />
        <AuthField
          name="name"
          placeholder="Enter your full name"
          autoComplete="name"
          autoFocus={Boolean(user)}
          value={fullname}
          onChange={(value) => {
            setFullname(titleCase(value));
            setError({ fullname: false });
          }}
          onBlur={() => {
            if (fullname.trim() === "") setError({ fullname: MESSAGES.fullnameEmpty });
          }}
          onEnter={submit}
          error={error.fullname}
        />
        <AuthField
          type="password"
          name="password"
          placeholder="Enter your password"
          autoComplete="new-password"
          value={password}
          onChange={(value) => {
            setPassword(value);
            setError({ password: false });
          }}
          onBlur={() => {
            if (password === "") setError({ password: MESSAGES.passwordEmpty });
          }}
          onEnter={submit}
          error={error.password}
        />
        <FormAlert message={error.confirm || notice} />
        <Button type="submit" size="lg" block loading={loading} disabled={blocked}>
          Register New Account
        </Button>
      </form>
      <Divider>Or sign up with</Divider>
      <SocialButtons
        onGoogle={auth.handleGoogleSignIn}
        onApple={auth.handleAppleSignIn}
        disabled={loading}
      />
      <LegalLine lead="By filling out the form you agree to our" marketing />
      <SwitchLine text="Already have an account?" to={`/signin${search}`} action="Sign In" />
    </AuthLayout>
  );
}
