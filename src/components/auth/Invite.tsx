import { useEffect } from "react";
import { useQuery } from "@apollo/client";
import { useLocation, useNavigate } from "react-router-dom";
import { Button, Spinner } from "@/cindera";
import { GET_PROJECT_BASIC } from "@/js/queries/spaces";
import type { GetProjectBasicQuery, GetProjectBasicQueryVariables } from "@/js/types/graphql";
import { carriedSearch } from "@/hooks/auth/query";
import { useAuthParams } from "@/hooks/auth/routeParams";
import { useAuthentification } from "@/hooks/auth/useAuthentification";
import { useJoinInvitedProject } from "@/hooks/auth/useJoinInvitedProject";
import { AuthLayout } from "./AuthLayout";
import { Divider, FormAlert, LegalLine, SocialButtons } from "./AuthParts";
import { SignInForm } from "./SignInForm";

type Space = NonNullable<GetProjectBasicQuery["getProjectBasic"]>;

function SpaceBadge({ space }: { space: Space }) {
  if (space.logo) {
    return <img src={space.logo} alt="" width={40} height={40} className="rounded-lg" />;
  }
  return (
    <span
      aria-hidden
      className="flex size-10 items-center justify-center rounded-lg text-lg font-semibold text-white"
      style={{ backgroundColor: space.color ?? "var(--color-primary)" }}
    >
      {(space.name ?? "?").trim().charAt(0).toUpperCase()}
    </span>
  );
}

export default function Invite() {
  const navigate = useNavigate();
  const { search } = useLocation();
  const { project, invited } = useAuthParams();
  const auth = useAuthentification();
  const join = useJoinInvitedProject(project);
  const spaceQuery = useQuery<GetProjectBasicQuery, GetProjectBasicQueryVariables>(
    GET_PROJECT_BASIC,
    { variables: { id: project ?? "" }, skip: !project, errorPolicy: "all" },
  );
  const space = spaceQuery.data?.getProjectBasic ?? null;
  // While the join runs it decides where the page goes: the store reset that
  // follows a join cancels this lookup, which must not read as an unknown space
  // (the page stays mounted while the dashboard loads).
  const failed =
    join.kind !== "joining" &&
    Boolean(project) &&
    !spaceQuery.loading &&
    (Boolean(spaceQuery.error) || !space);

  useEffect(() => {
    if (failed) navigate(`/signup/user${carriedSearch(search)}`, { replace: true });
  }, [failed, navigate, search]);

  const name = space?.name ?? "Tessaloom";
  const register = () =>
    navigate(`/signup/user/p/${project}${invited ? `/${invited}` : ""}${search}`);

  if (join.kind === "joining") {
    return (
      <AuthLayout>
        <div className="text-fg-muted flex items-center gap-3" role="status">
          <Spinner size={20} announce={false} />
          Joining {name}...
        </div>
      </AuthLayout>
    );
  }

  return (
    <AuthLayout>
      <header className="flex flex-col gap-4">
        <p className="text-fg-muted text-sm font-medium">You&apos;ve been invited to</p>
        <div className="flex items-center gap-3">
          {space && <SpaceBadge space={space} />}
          <span className="text-2xl font-semibold tracking-tight">{name}</span>
        </div>
        <p className="text-fg-muted text-[15px]">
          You&apos;ve been invited to join the &ldquo;{name}&rdquo; project. Just log in to your
          Tessaloom account or register to join!
        </p>
      </header>
      {join.kind === "refused" && (
        <div className="flex flex-col gap-3">
          <FormAlert message={join.message} />
          <Button variant="secondary" onClick={() => navigate("/")}>
            Go to Tessaloom
          </Button>
        </div>
      )}
      <h2 className="text-lg font-semibold">Signin to join {name}</h2>
      <SignInForm auth={auth} submitLabel="Enter Tessaloom" />
      <Divider>Or</Divider>
      <Button
        variant="secondary"
        size="lg"
        block
        onClick={register}
        disabled={auth.loading || !space}
      >
        Register New Account
      </Button>
      <SocialButtons
        onGoogle={auth.handleGoogleSignIn}
        onApple={auth.handleAppleSignIn}
        disabled={auth.loading}
      />
      <LegalLine lead="By continuing, you agree to our" />
    </AuthLayout>
  );
}
