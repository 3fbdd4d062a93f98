import { Suspense, type ReactNode } from "react";
import { Navigate, Route, Routes, useLocation } from "react-router-dom";
import { TsLoading } from "@/components/Loading";
import { Guard } from "./Guard";
import { PageViews } from "./PageViews";
import * as Page from "./pages";

function ToRoot() {
  const { search } = useLocation();
  return <Navigate to={{ pathname: "/", search }} replace />;
}

/** The route table. A literal segment outranks a parameter, so "/signin" never reads as a space. */
export function AppRoutes() {
  const entry = (page: ReactNode) => <Guard route="accountEntry">{page}</Guard>;
  const dashboard = (
    <Guard route="dashboard">
      <Page.Dashboard />
    </Guard>
  );
  return (
    <>
      <PageViews />
      <Suspense fallback={<TsLoading />}>
        <Routes>
          <Route path="/signin" element={entry(<Page.SignIn />)} />
          <Route path="/signup/forgot" element={entry(<Page.Forgot />)} />
          <Route path="/signup/recover" element={entry(<Page.Recover />)} />
          <Route path="/signup/finish" element={entry(<Page.Finish />)} />
          <Route path="/signup/verify" element={entry(<Page.Verify />)} />
          <Route path="/redirect" element={<Page.MobileRedirect />} />
          <Route path="/mobile" element={<Page.MobileRedirect />} />
          <Route path="/mobile/*" element={<Page.MobileRedirect />} />
          <Route path="/signup/invite/:project/:invited?" element={<Page.Invite />} />
          <Route path="/signup/user/p/:project/:invited?" element={<Page.SignUp />} />
          <Route path="/signup/user/u/:user" element={<Page.SignUp />} />
          <Route path="/signup/user/i/:invited" element={<Page.SignUp />} />
          <Route path="/signup/user" element={<Page.SignUp />} />
          <Route path="/meetingroom/:meetingroom" element={<Page.MeetingRoom />} />
          <Route path="/share/media/:fileId" element={<Page.SharedFile />} />
          <Route path="/share/doc/:docId" element={<Page.SharedDoc />} />
          <Route path="/doceditor/:docId?" element={<Page.DocEditor />} />
          <Route path="/chats/:chatid?" element={dashboard} />
          <Route path="/:project/:category?/:id?/d/:id2" element={dashboard} />
          <Route path="/:project/:category?/:id?/:id2?" element={dashboard} />
          <Route path="/" element={<Guard route="root" />} />
          <Route path="*" element={<ToRoot />} />
        </Routes>
      </Suspense>
    </>
  );
}
