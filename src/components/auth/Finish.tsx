import { Button } from "@/cindera";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading } from "./AuthParts";

export default function Finish() {
  return (
    <AuthLayout illustration="email">
      <img
        src="/images/complex/CheckEmail.svg"
        alt=""
        width={240}
        height={180}
        className="self-center lg:hidden"
      />
      <AuthHeading title="Check your email">
        Your account and first space have been successfully created. Check your email and start
        using the platform!
      </AuthHeading>
      <Button size="lg" block onClick={() => window.location.assign("/")}>
        Go to Tessaloom
      </Button>
    </AuthLayout>
  );
}
