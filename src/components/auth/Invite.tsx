// Placeholder until the page is built out; kept so the route table can load it.
export default function Invite() {
  return <main className="flex h-full items-center justify-center">Invite</main>;
}
